#pragma once
// The headless runner: boots the game with the virtual clock and drives it from a script.
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string script;
    std::string data_dir;
    std::string platform;
    int seed = 0;
    long frames = -1;  // -1: until the script ends or the game quits
    bool realtime = false;  // pace frames to the wall clock (an interactive headless run)
};

// Parses the command line; false (with a message on stderr) on a bad argument.
bool ParseOptions(int argc, char** argv, Options& out);

// Boots and runs; the process exit code.
int RunHeadless(const Options& options);

}  // namespace app
