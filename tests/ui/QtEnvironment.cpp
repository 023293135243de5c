// One application object for the widget tests, made before the first test
// and destroyed after the last, while Qt can still clean up after itself.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "ui/Twips.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The windows are laid out for a 1280 x 1024 screen, which the
        // offscreen platform is told to have.
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KESTRAVA_TEST_DIR "/support/screen-1280x1024.json");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setQuitOnLastWindowClosed(false);
        kestrava::ui::installFonts();  // the windows look as they do in the game
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[18] = "kestrava_ui_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
