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

private:
    int current_ = -1;
    std::function<void(int)> onChange_;
};

}  // namespace kestrava::ui
