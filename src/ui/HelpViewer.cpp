/*
 * Shows one HTML help page in its own top-level window; each open replaces the page shown before
 * and starts at its top.
 */
#include "ui/HelpViewer.h"

#include <QFile>

namespace kestrava::ui {

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlags(Qt::Window);
    setWindowTitle("Vistane - Help");
    setOpenExternalLinks(false);
    resize(560, 480);
}

void HelpViewer::open(const std::filesystem::path& file) {
    QFile page(QString::fromStdString(file.string()));
    if (!page.open(QIODevice::ReadOnly)) {
        setPlainText("The help file " + QString::fromStdString(file.string()) + " could not be opened.");
        return;
    }
    // Relative images and links resolve against the page's own folder, so the search path is set
    // before setHtml loads the page.
    setSearchPaths({QString::fromStdString(file.parent_path().string())});
    setHtml(QString::fromUtf8(page.readAll()));
    moveCursor(QTextCursor::Start);
}

}  // namespace kestrava::ui
