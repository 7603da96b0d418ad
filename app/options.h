#pragma once
// The program's command line: one table of options (options.cpp), from which both the parser and
// the usage text come. Every value is read whole; a bad one is refused with a message.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "usage.h"

namespace app {

// Log lines a run keeps for `expect log`: more than any shipped scenario reaches (the whole game
// played through with the audio log on), and a bound, so a long desktop session does not grow.
inline constexpr size_t kLogLines = 200000;

struct Options {
    bool help = false;  // print the usage and leave
    bool headless = false;
    std::string script;
    std::string data_dir;
    std::optional<engine::RuntimePlatform> platform;
    std::string first_scene;  // empty: the settings' first scene
    int seed = 0;
    long frames = -1;        // -1: until the script ends or the game quits
    bool realtime = false;   // pace frames to the wall clock (an interactive headless run)
    std::string screenshot;  // a PNG of the last frame, written before the game quits
    int window_width = 0;    // 0: the game's reference size
    int window_height = 0;
    size_t log_lines = kLogLines;  // not on the command line: tests set a small bound
    // Not on the command line: a folder the window tests get a picture of every scene in, taken
    // once the scene has been active for a second ("01-MainMenu.png", "02-Map.png"…).
    std::string scene_shots;
};

// Parses the command line; false with a message in `error` on a bad argument.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);

// The options in table order, for `--help`.
std::vector<UsageRow> OptionsUsage();

}  // namespace app
