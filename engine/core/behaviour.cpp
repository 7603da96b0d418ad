/*
 * Flips the enabled switch, telling Lifecycle only about real changes, and reports a behaviour as
 * active only on a non-asset object active in the hierarchy.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::BehaviourEnabledChanged(this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && GetGameObject() && !GetGameObject()->IsAsset() && GetGameObject()->ActiveInHierarchy();
}

}  // namespace engine
