#pragma once
// What a background creature does at one point of its route; the result is how long it waits
// there, in seconds.
#include <functional>
#include <utility>

namespace game {

class WayPointAction {
public:
    WayPointAction() = default;
    explicit WayPointAction(std::function<float()> onLaunch) : OnLaunchAction(std::move(onLaunch)) {}
    // An action without result, wrapped so that the creature waits 0 s.
    static WayPointAction FromAction(std::function<void()> action) {
        if (!action) return {};
        return WayPointAction([action = std::move(action)] {
            action();
            return 0.0f;
        });
    }

    float CheckAndDo() const { return OnLaunchAction ? OnLaunchAction() : 0.0f; }

    std::function<float()> OnLaunchAction;
};

}  // namespace game
