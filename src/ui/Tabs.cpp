/*
 * Wraps QTabWidget so that a handler learns which tab was left, and places page controls given in
 * the tab widget's own twips.
 */
#include "ui/Tabs.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

#include "ui/Twips.h"

namespace kestrava::ui {

Tabs::Tabs(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
        const int previous = current_;
        current_ = tab;
        // The first tab added is no change of tab.
        if (previous >= 0 && onChange_) onChange_(previous);
    });
}

void Tabs::placeOnPage(QWidget* control, int left, int top, int width, int height) const {
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    // The top-left of the contents rectangle is where the page starts inside the tab widget, so
    // subtracting it turns tab-widget twips into page coordinates.
    const QPoint page = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
    control->setGeometry(px(left) - page.x(), px(top) - page.y(), px(width), px(height));
}

}  // namespace kestrava::ui
