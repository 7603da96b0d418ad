#include "engine/platform/platform_module.h"

#include "engine/core/loop.h"
#include "engine/platform/http_client.h"

namespace engine {

void RegisterPlatformModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // First in the frame, so that what arrived is seen by this frame's updates.
    Loop::AddHook(FramePhase::Input, [] { HttpClient::Poll(); });
    Loop::AddQuitHook([] { HttpClient::CancelAll(); });
}

}  // namespace engine
