#include "desktop_runner.h"
#include "runner.h"

int main(int argc, char** argv) {
    app::Options options;
    if (!app::ParseOptions(argc, argv, options)) return 2;
    // Without a script or a frame count the game plays at the wall clock's pace until it quits.
    if (options.script.empty() && options.frames < 0) options.realtime = true;
    return options.headless ? app::RunHeadless(options) : app::RunDesktop(options);
}
