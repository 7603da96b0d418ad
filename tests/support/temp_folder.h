#pragma once
// A fresh folder under the system's temporary folder for one test, removed with the object.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

class TempFolder {
public:
    explicit TempFolder(const std::string& name)
        : root_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() { std::filesystem::remove_all(root_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path operator/(const std::string& rel) const { return root_ / rel; }
    // Writes a file, making its folders.
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace testsupport
