#pragma once
// The runner: boots the game and runs its frame loop, driven by a script or by a person. The
// headless run (headless_driver.h) has the virtual clock; the desktop run (desktop_runner.h) the
// window and the real clock. Both share everything here.
//
// Exit codes: 0 the run went as the script said; 1 a script line was malformed or failed, or what
// the run must write (the preference store, the screenshot) could not be written; 2 a bad command
// line or set-up (the script cannot be read, the data folder cannot be made).
#include <string>

#include "options.h"

namespace app {

class FrameDriver;

// Boots and runs the frame loop with the given input, clock and output; the process exit code.
int Run(const Options& options, FrameDriver& driver);

// What `--help` prints: the options and the script lines, from their tables.
std::string HelpText();

}  // namespace app
