/*
 * Adds HttpClient to the loop's Network step and quit hooks; the static flag keeps a second call
 * from adding either hook twice.
 */
#include "engine/platform/platform_module.h"

#include "engine/core/loop.h"
#include "engine/platform/http_client.h"

namespace engine {

void RegisterPlatformModule() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Loop::AddHook(FrameStep::Network, "platform", [] { HttpClient::Poll(); });
    Loop::AddQuitHook([] { HttpClient::CancelAll(); });
}

}  // namespace engine
