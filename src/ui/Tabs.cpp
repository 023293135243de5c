#include "ui/Tabs.h"

namespace kestrava::ui {

Tabs::Tabs(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
        const int previous = current_;
        current_ = tab;
        // The first tab added is no change of tab.
        if (previous >= 0 && onChange_) onChange_(previous);
    });
}

}  // namespace kestrava::ui
