/*
 * Registers one bridge method that ignores its arguments and returns a fixed activity string.
 */
#include "engine/platform/android_player.h"

#include "engine/platform/android_bridge.h"

namespace engine {

void AndroidPlayer::Install() {
    AndroidBridge::RegisterMethod(kClassPath, kCurrentActivity, [](const AndroidArgs&) -> AndroidValue { return std::string(kActivity); });
}

}  // namespace engine
