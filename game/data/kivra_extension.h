#pragma once
// The endless pulse with fixed factors (×1.2, ×1, ×0.8, ×1) and no id: callers keep the returned
// sequence and kill it themselves.
#include "engine/tween/sequence.h"

namespace engine {
class Transform;
}

namespace game::Kivra::Extension {

class Extension {
public:
    static engine::Sequence ScaleAnimation(engine::Transform* transform, float time);
};

}  // namespace game::Kivra::Extension
