/*
 * Reads the game's content files whole as bytes and splits them into lines, with every failure
 * reported as an empty optional.
 */
#include "frame/ContentFile.h"

#include <fstream>
#include <system_error>

namespace kestrava {

std::optional<std::string> readContentFile(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error_code overload keeps a missing or inaccessible path from throwing; it simply reads
    // as no file.
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[16384];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
    // Only bad() marks a real read error; the eof and fail left by the last short read are normal.
    if (in.bad()) return std::nullopt;
    return text;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::optional<std::vector<std::string>> readContentLines(const std::filesystem::path& file) {
    const std::optional<std::string> text = readContentFile(file);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

}  // namespace kestrava
