// The game's own text files (the tuning file, the film, applicant and arcade
// game lists, the goals file), read whole and as bytes, so that every reader
// meets a missing, unreadable or misplaced file the same way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The file's bytes. Nothing when it is missing, is not a file (a folder of
// that name), or cannot be read to its end: a half-read list would pass for
// a whole one.
std::optional<std::string> readContentFile(const std::filesystem::path& file);

// The lines of a text, each without its LF or CR LF. A last line without a
// line end counts; an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// The lines of a content file, or nothing as readContentFile says.
std::optional<std::vector<std::string>> readContentLines(const std::filesystem::path& file);

}  // namespace kestrava
