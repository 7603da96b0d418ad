#pragma once
// The engine's Android player class, as native plug-ins reach it through the Android bridge: its
// static "currentActivity" is read by a static call of that name (the bridge calls methods only)
// and gives the activity as a text handle.
#include <string>

namespace engine {

class AndroidPlayer {
public:
    static constexpr const char* kClassPath = "com.potionshop.engine.PlayerActivity";
    static constexpr const char* kCurrentActivity = "currentActivity";
    static constexpr const char* kActivity = "PlayerActivity@main";

    // Makes the class known to the Android bridge.
    static void Install();
};

}  // namespace engine
