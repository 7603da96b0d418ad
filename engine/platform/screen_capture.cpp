/*
 * Passes a capture request to one replaceable handler and logs a missing handler, a false result
 * or a std::exception, returning nothing to the caller.
 */
#include "engine/platform/screen_capture.h"

#include <exception>
#include <utility>

#include "engine/core/debug.h"

namespace engine {

namespace {
ScreenCapture::Handler& CurrentHandler() {
    static ScreenCapture::Handler handler;
    return handler;
}
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    // A copy, so the running handler stays alive even if it calls SetHandler.
    Handler handler = CurrentHandler();
    if (!handler) {
        Debug::LogWarning("ScreenCapture: no capture back end");
        return;
    }
    try {
        // Multipliers below 1 count as 1, so the handler gets 1 for 0 or -3.
        if (!handler(path, superSize < 1 ? 1 : superSize))
            Debug::LogWarning("ScreenCapture: could not write " + path);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

ScreenCapture::Handler ScreenCapture::SetHandler(Handler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

}  // namespace engine
