/*
 * Renders the details frame's face, built from nine stacked picture boxes, in a started windowed
 * game. It checks the image each box holds for given skin, glasses and hair values. showFace sets
 * the looks of employee 1, adding one if the staff is empty, and opens the details. layer reads
 * one box back as a QImage.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "app/Game.h"
#include "staff/frmEmployees.h"
#include "support/WindowedGame.h"

namespace kestrava::test {
namespace {

struct frmEmployeesFaceTest : ::testing::Test {
    WindowedGame g;
    frmEmployees& window = g.windows.employees();

    frmEmployeesFaceTest() { g.start(); }

    // Shows the details of a staff member with these looks.
    void showFace(int16_t skin, int16_t glasses, int16_t hair) {
        employeeManager& staff = g.game.staff();
        if (staff.numEmps == 0) {
            auto person = std::make_shared<employee>(g.game);
            person->init("Face", 1, 5, 5, 1);
            staff.employees.push_back(person);
        }
        employee& person = *staff.employees[1];
        person.myPicSkin = skin;
        person.myPicGlasses = glasses;
        person.myPicHair = hair;
        staff.openEmployeeDetails(1);
    }

    // imgPic is indexed by Layer: back hair first, hair on top.
    QImage layer(int index) { return window.imgPic[static_cast<std::size_t>(index)]->pixmap().toImage(); }
};

enum Layer { kBackhair, kTorso, kHead, kEyeSockets, kEyes, kNose, kMouth, kGlasses, kHair };

TEST_F(frmEmployeesFaceTest, EveryLayerOfOurPicturesComposesTheFace) {
    showFace(2, 1, 3);
    for (int index = kBackhair; index <= kHair; ++index) {
        const QImage picture = layer(index);
        EXPECT_EQ(picture.size(), QSize(97, 73)) << "layer " << index << " fills the face box";
        EXPECT_TRUE(picture.hasAlphaChannel()) << "layer " << index << " lets the layers behind it show";
    }
    WindowedGame::shot(*window.frmEmpDetails, "frmEmployees-face");
}

TEST_F(frmEmployeesFaceTest, NoGlassesAndShortHairEmptyTheirBoxes) {
    showFace(1, 2, 3);
    // The second call's glasses and hair values must empty the glasses and back-hair boxes, which
    // the first call filled. The front hair box must keep a picture.
    showFace(1, 3, 5);
    EXPECT_TRUE(layer(kGlasses).isNull());
    EXPECT_TRUE(layer(kBackhair).isNull());
    EXPECT_FALSE(layer(kHair).isNull());
}

TEST_F(frmEmployeesFaceTest, AMissingPictureKeepsTheBoxAsItWasAndTheOthersAreStillSet) {
    showFace(3, 1, 1);
    const QImage torso = layer(kTorso);
    const QImage hair = layer(kHair);
    showFace(7, 1, 2);  // no skin letter: "torso.gif" and its kind do not exist
    // The failed torso load leaves skin 3's image in place, while the hair box is still loaded for
    // the new hair value.
    EXPECT_EQ(layer(kTorso), torso);
    EXPECT_NE(layer(kHair), hair);
}

}  // namespace
}  // namespace kestrava::test
