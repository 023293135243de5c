// A borderless window filled by one picture and shown modally until the
// player double-clicks the picture: the win and lose screens.
#pragma once

#include <QLabel>
#include <QWidget>

#include <filesystem>

class QEventLoop;

namespace kestrava::ui {

class PictureScreen : public QWidget {
    Q_OBJECT
public:
    // The picture box carries pictureName; a picture that cannot be read
    // leaves it empty, and the double-click still closes the window.
    PictureScreen(const char* pictureName, const std::filesystem::path& picture, int widthTwips, int heightTwips,
                  QWidget* parent = nullptr);

    // Returns when the window hides.
    void showModal();
    QLabel* picture() const { return picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void centreOnScreen();

    QLabel* picture_;
    QEventLoop* modal_ = nullptr;
};

}  // namespace kestrava::ui
