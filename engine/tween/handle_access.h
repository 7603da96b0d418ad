#pragma once
// Internal: how the library makes handles from tween objects and reads them back.
#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_manager.h"

namespace engine::detail {

struct HandleAccess {
    template <class H>
    static H Make(TweenCore* core) {
        H h;
        if (core) {
            h.index_ = core->slot;
            h.generation_ = TweenManager::Get().Generation(core->slot);
        }
        return h;
    }
    static TweenCore* Core(const TweenHandle& h) { return h.Core(); }
};

}  // namespace engine::detail
