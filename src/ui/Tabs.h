// The tab control of the management windows: captions, the current tab, and
// a change event that reports the tab that was left.
#pragma once

#include <QTabWidget>

#include <functional>

namespace kestrava::ui {

class Tabs : public QTabWidget {
    Q_OBJECT
public:
    explicit Tabs(QWidget* parent);

    int Tab() const { return currentIndex(); }
    void setTab(int tab) { setCurrentIndex(tab); }
    // Runs after every change of the current tab, by the player or the program.
    void setOnTabChange(std::function<void(int previousTab)> handler) { onChange_ = std::move(handler); }
    // Places a control of a page by the tab strip's own coordinates in twips,
    // as the windows describe them: the page itself starts below the tab row.
    void placeOnPage(QWidget* control, int left, int top, int width, int height) const;

private:
    int current_ = -1;
    std::function<void(int)> onChange_;
};

}  // namespace kestrava::ui
