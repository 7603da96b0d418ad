#pragma once
// Whole-file reads and writes for tests and test programs (no test framework needed).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// Writes a file whole, making its folders.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The whole file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testsupport
