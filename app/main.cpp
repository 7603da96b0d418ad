#include <cstdio>

#include "runner.h"

int main(int argc, char** argv) {
    app::Options options;
    if (!app::ParseOptions(argc, argv, options)) return 2;
    if (!options.headless)
        std::fprintf(stderr, "potionshop: the desktop window is not available in this build; running headless\n");
    // Without a script or a frame count the game plays at the wall clock's pace until it quits.
    if (options.script.empty() && options.frames < 0) options.realtime = true;
    return app::RunHeadless(options);
}
