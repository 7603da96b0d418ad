/*
 * Starts a small shell script in place of the system's opener and checks that the address reaches
 * it whole, that finished openers are collected, and that a failed start returns false and logs an
 * error.
 */
#include "engine/sdl/url_launcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/debug.h"
#include "support/temp_folder.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// A stand-in opener that writes how many arguments it got, and each on its own line.
class UrlLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string args = (dir_ / "args").string();
        // The script writes to a temporary name and then renames it, so WaitForArgs, which polls
        // for the final name for about two seconds, cannot read a half-written file.
        dir_.Write("opener", "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"" + args +
                                 ".tmp\"\nmv \"" + args + ".tmp\" \"" + args + "\"\n");
        fs::permissions(opener_, fs::perms::owner_all);
    }

    std::string WaitForArgs() {
        for (int i = 0; i < 200 && !fs::exists(dir_ / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return dir_.Read("args");
    }

    testsupport::TempFolder dir_{"url_launcher"};
    const fs::path opener_ = dir_ / "opener";
};

TEST_F(UrlLauncherTest, TheAddressIsOneArgumentThatNoShellReads) {
    UrlLauncher launcher(opener_.string());
    // Had a shell read this, the $(touch ...) part would create a file and the address would be
    // split.
    const std::string url = "https://example.com/a?b=1&c=$(touch " + (dir_ / "pwned").string() + ");ls \"x\" `id`";
    ASSERT_TRUE(launcher.Open(url));
    EXPECT_EQ(WaitForArgs(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    for (int i = 0; i < 200 && launcher.Running() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Running is expected to fall to 0 through Reap, so it is called on each round.
        launcher.Reap();
    }
    EXPECT_EQ(launcher.Running(), 0) << "finished openers are collected";
}

TEST_F(UrlLauncherTest, AMissingOpenerIsLoggedNotFatal) {
    ScopedLogCapture logs;
    UrlLauncher launcher((dir_ / "no-such-opener").string());
    EXPECT_FALSE(launcher.Open("https://example.com"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "cannot start"));
}

}  // namespace
}  // namespace engine::sdl
