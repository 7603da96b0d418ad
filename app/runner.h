#pragma once
// The runner: boots the game and runs its frame loop, driven by a script or by a person. The
// headless run has the virtual clock; the desktop run (desktop_runner.h) the window and the real
// clock. Both share everything here.
#include <string>
#include <vector>

namespace app {

class FrameDriver;

struct Options {
    bool headless = false;
    std::string script;
    std::string data_dir;
    std::string platform;
    int seed = 0;
    long frames = -1;        // -1: until the script ends or the game quits
    bool realtime = false;   // pace frames to the wall clock (an interactive headless run)
    std::string screenshot;  // a PNG of the last frame, written before the game quits
    int window_width = 0;    // 0: the game's reference size
    int window_height = 0;
};

// Parses the command line; false (with a message on stderr) on a bad argument.
bool ParseOptions(int argc, char** argv, Options& out);

// Boots and runs with the virtual clock; the process exit code.
int RunHeadless(const Options& options);
// Boots and runs the frame loop with the given input, clock and output; the process exit code.
int Run(const Options& options, FrameDriver& driver);

}  // namespace app
