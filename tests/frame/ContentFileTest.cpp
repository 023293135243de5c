#include "frame/ContentFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Fakes.h"

namespace kestrava::test {
namespace {

using Lines = std::vector<std::string>;

struct FileCase {
    const char* name;
    // Puts whatever stands at the path into the folder and returns the path.
    std::function<std::filesystem::path(const TempFolder&)> place;
    std::optional<Lines> expected;
    bool systemFile = false;  // left out where the system has no such file
};

std::function<std::filesystem::path(const TempFolder&)> text(std::string contents) {
    return [contents](const TempFolder& folder) { return folder.write("list.txt", contents); };
}

// Root reads any file whatever its mode, so the unreadable cases use files
// the kernel refuses: a setting that is write-only even for root (cannot be
// opened) and the process's own memory at address 0 (opens, but every read fails).
std::function<std::filesystem::path(const TempFolder&)> systemFile(const char* path) {
    return [path](const TempFolder&) { return std::filesystem::path(path); };
}

TEST(ContentFileTest, ReadsLinesAndRefusesWhatIsNotAReadableFile) {
    const std::vector<FileCase> cases = {
        {"LF", text("a\nb\n"), Lines{"a", "b"}},
        {"CR LF", text("a\r\nb\r\n"), Lines{"a", "b"}},
        {"both in one file", text("a\r\nb\nc\r\n"), Lines{"a", "b", "c"}},
        {"last line without a line end", text("a\nb"), Lines{"a", "b"}},
        {"last line without a line end, CR kept off", text("a\r\nb\r"), Lines{"a", "b"}},
        {"empty file", text(""), Lines{}},
        {"empty lines count", text("\n\r\n\nx"), Lines{"", "", "", "x"}},
        {"blanks and a CR inside a line stay", text(" a\rb \n"), Lines{" a\rb "}},
        {"missing", [](const TempFolder& folder) { return folder.file("list.txt"); }, std::nullopt},
        {"a folder of that name",
         [](const TempFolder& folder) {
             std::filesystem::create_directory(folder.file("list.txt"));
             return folder.file("list.txt");
         },
         std::nullopt},
        {"below a file instead of a folder",
         [](const TempFolder& folder) { return folder.write("list.txt", "a\n") / "more.txt"; }, std::nullopt},
        {"cannot be opened", systemFile("/proc/sys/vm/drop_caches"), std::nullopt, true},
        {"opens but cannot be read", systemFile("/proc/self/mem"), std::nullopt, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path path = c.place(folder);
        if (c.systemFile && !std::filesystem::exists(path)) continue;
        EXPECT_EQ(readContentLines(path), c.expected);
        EXPECT_EQ(readContentFile(path).has_value(), c.expected.has_value());
    }
}

TEST(ContentFileTest, TheFileIsReadAsBytes) {
    TempFolder folder;
    const std::string bytes("a\r\n\0\xFF\r\nlast", 11);
    EXPECT_EQ(readContentFile(folder.write("list.txt", bytes)), bytes);
    EXPECT_EQ(splitLines(bytes), (Lines{"a", std::string("\0\xFF", 2), "last"}));
}

}  // namespace
}  // namespace kestrava::test
