#pragma once
// Saving the screen to a PNG file. Only a back end with pixels can capture, so it installs the
// handler; without one a capture is a logged no-op.
#include <functional>
#include <string>

namespace engine {

class ScreenCapture {
public:
    // path and size multiplier (1 = the screen's own size); returns whether the file was written.
    using Handler = std::function<bool(const std::string& path, int superSize)>;

    static void CaptureScreenshot(const std::string& path, int superSize = 1);
    // Replaces the handler and returns the one it replaced (so it can be put back); an empty one
    // removes it.
    static Handler SetHandler(Handler handler);
};

}  // namespace engine
