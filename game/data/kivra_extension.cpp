/*
 * Forwards to the shared Pulse with a fixed factor; a null transform gives an empty sequence.
 */
#include "game/data/kivra_extension.h"

#include "game/data/extensions.h"

namespace game::Kivra::Extension {

namespace {
constexpr float kPulseFactor = 0.2f;
}

engine::Sequence Extension::ScaleAnimation(engine::Transform* transform, float time) {
    return game::Extensions::detail::Pulse(transform, time, kPulseFactor);
}

}  // namespace game::Kivra::Extension
