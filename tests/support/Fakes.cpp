/*
 * Helpers behind the test fakes: a self-removing temp folder, whole-file reading and a saved-game
 * normaliser. TempFolder makes its folder in the constructor, writes files into it on demand and
 * deletes the whole tree in the destructor.
 */
#include "support/Fakes.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kestrava::test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id and a per-process counter make each name unique, both across test processes
    // and across folders in one process.
    path_ = std::filesystem::temp_directory_path() /
            ("kestrava-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, const std::string& text) const {
    const auto target = path_ / name;
    std::ofstream(target, std::ios::binary) << text;
    return target;
}

// Reads the bytes as stored; a file that cannot be opened yields an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the first empty paymentsRemaining line becomes "=0"; the CR LF on both sides makes it match
// a whole line with an empty value and nothing else.
std::string asReadBack(std::string saved) {
    const std::string neverLent = "\r\npaymentsRemaining=\r\n";
    if (const auto at = saved.find(neverLent); at != std::string::npos)
        saved.replace(at, neverLent.size(), "\r\npaymentsRemaining=0\r\n");
    return saved;
}

}  // namespace kestrava::test
