#include <cstdio>
#include <string>

#include "desktop_runner.h"
#include "headless_driver.h"
#include "runner.h"

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "potionshop: %s (potionshop --help lists the options)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    // Without a script or a frame count the game plays at the wall clock's pace until it quits.
    if (options.script.empty() && options.frames < 0) options.realtime = true;
    return options.headless ? app::RunHeadless(options) : app::RunDesktop(options);
}
