#pragma once
// A fresh, empty folder of its own under the system's temporary folder, removed with the object.
// The name is made unique by mkdtemp, so tests running side by side (several processes, or
// several folders in one test) never share one, and nothing left by an earlier run is reused.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/files.h"

namespace testsupport {

class TempFolder {
public:
    // `what` names the folder for a reader of the temporary folder; the running test's name is
    // added when there is one.
    explicit TempFolder(const std::string& what = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("potionshop-" + Label(what) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
        root_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::string String() const { return root_.string(); }
    std::filesystem::path operator/(const std::string& rel) const { return root_ / rel; }
    void Write(const std::string& rel, const std::string& text) const { WriteFile(root_ / rel, text); }
    std::string Read(const std::string& rel) const { return ReadFile(root_ / rel); }

private:
    static std::string Label(const std::string& what) {
        std::string label = what;
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
            label += std::string("-") + info->test_suite_name() + "-" + info->name();
        std::replace_if(
            label.begin(), label.end(), [](unsigned char c) { return !std::isalnum(c) && c != '-' && c != '_'; }, '_');
        return label.substr(0, 120);
    }

    std::filesystem::path root_;
};

}  // namespace testsupport
