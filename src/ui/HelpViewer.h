// A simple viewer for the help file, an HTML page in the program folder.
#pragma once

#include <QTextBrowser>

#include <filesystem>

namespace kestrava::ui {

class HelpViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Opens the file at its top; a missing file is reported in the viewer.
    void open(const std::filesystem::path& file);
};

}  // namespace kestrava::ui
