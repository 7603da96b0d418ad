#pragma once
// The desktop run: the game in a window with sound, mouse, touch and keys, on the real clock.
#include "options.h"

namespace app {

// Runs the game in a window; without a display it says so on stderr and runs headless.
int RunDesktop(const Options& options);

}  // namespace app
