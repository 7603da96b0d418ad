#pragma once
// Window tests and benchmarks run on a virtual X server (xvfb-run, which scripts/setup installs):
// the program runs itself again under it, so the picture is the same on every machine (one size,
// true colour, no window manager) and a machine without a display runs them too. Sound goes to
// SDL's silent device.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scoped_env.h"  // beside this header: the benchmarks include it by another path

extern char** environ;

namespace support {

inline bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Set in the copy that runs under the virtual display.
inline bool UnderXvfb() { return std::getenv("POTIONSHOP_UNDER_XVFB") != nullptr; }

inline bool HasXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs this executable again with `args` under a virtual display of 1600 × 1200 in true colour:
// room for the game's 1280 × 720 window, which the window keeps within 90 % of the display.
// The child's exit code, or -1 when xvfb-run is missing or cannot start.
inline int RerunUnderXvfb(const std::vector<std::string>& args) {
    if (!HasXvfbRun()) return -1;
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = '\0';
    // Display numbers start from one of this process's own, so parallel runs rarely race for one.
    std::string first = std::to_string(100 + ::getpid() % 20000);
    std::vector<std::string> argv = {"xvfb-run", "-a", "-n", first, "-s", "-screen 0 1600x1200x24 -nolisten tcp", self};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    // The child's environment; this process gets its own back once the child is started.
    testsupport::ScopedEnv under("POTIONSHOP_UNDER_XVFB", "1");
    testsupport::ScopedEnv audio("SDL_AUDIODRIVER");
    if (!std::getenv("SDL_AUDIODRIVER")) audio.Set("dummy");
    // The X, GL and desktop-bus libraries keep allocations for the life of the process that the
    // leak checker cannot tell from leaks; the drawing code's own leaks are checked by the tests
    // that draw into memory without a window. Set whether or not the caller gave sanitizer options,
    // so a sanitizer build run by hand behaves as under CTest.
    const char* asan_options = std::getenv("ASAN_OPTIONS");
    testsupport::ScopedEnv asan("ASAN_OPTIONS", std::string(asan_options ? asan_options : "") + ":detect_leaks=0");
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, "xvfb-run", nullptr, nullptr, cargs.data(), environ);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Set by CTest for the whole-program run: a window test already runs in a process of its own
// under Xvfb, so that run gains nothing from it but its time.
inline bool WindowTestsApart() { return std::getenv("POTIONSHOP_WINDOW_TESTS_APART") != nullptr; }

}  // namespace support

// At the top of a test that needs a window: the test reruns itself under Xvfb and reports that
// run's result. Without xvfb-run it runs on the machine's display, or is skipped with a message.
#define REQUIRE_DISPLAY_OR_RERUN()                                                                                    \
    do {                                                                                                              \
        if (support::UnderXvfb()) break;                                                                              \
        if (support::WindowTestsApart()) GTEST_SKIP() << "a window test runs as a CTest entry of its own";           \
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();                                   \
        int code =                                                                                                    \
            support::RerunUnderXvfb({std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name()}); \
        if (code < 0 && support::HasDisplay()) break;                                                                 \
        if (code < 0)                                                                                                 \
            GTEST_SKIP() << "no display and no xvfb-run: window tests skipped (scripts/setup installs xvfb)";         \
        EXPECT_EQ(code, 0) << "the test failed under Xvfb (its output is above)";                                     \
        return;                                                                                                       \
    } while (0)
