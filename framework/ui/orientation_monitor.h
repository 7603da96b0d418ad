#pragma once
// Reports flips between landscape and portrait. It polls the orientation once per frame only while
// it has subscribers; an application that may not rotate into both kinds of orientation can never
// flip, so a subscription is then dropped.
#include "engine/core/action.h"
#include "framework/services/agent_object.h"
#include "framework/services/safe_event.h"

namespace QLM {

class OrientationMonitor : public AgentObject<OrientationMonitor> {
public:
    using Handler = engine::Action<>;

    // `OrientationMonitor::OnOrientationChanged += handler` and `-= handler`.
    struct OrientationChangedEvent {
        const OrientationChangedEvent& operator+=(const Handler& handler) const;
        const OrientationChangedEvent& operator-=(const Handler& handler) const;
    };
    static constexpr OrientationChangedEvent OnOrientationChanged{};

    // Makes the monitor when it is missing.
    static bool IsLandscape();
    // The orientation now is landscape left or right.
    static bool CheckLandscapeOrientation();
    // No subscriber (between tests, once the monitor is gone).
    static void Reset() { changed.Clear(); }

    void Update() override;

    bool landscape = false;

protected:
    void OnAgentCreated() override;

private:
    static inline SafeEvent<> changed;
};

}  // namespace QLM
