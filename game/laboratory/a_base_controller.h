#pragma once
// Base of the laboratory scene controllers with touch: every frame the primary pointer's state
// goes to one of three touch steps (the press frame calls only OnTouchDown), and the shared pick,
// drag and release of objects with 2D colliders.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "game/laboratory/a_mono_script.h"

namespace game {

class ABaseController : public AMonoScript {
public:
    using Callback = std::function<void()>;

    // Held, pressed this frame or released this frame: at most one of the touch steps.
    void Update() override;

    bool mouseDrag() const { return mouseDrag_; }
    void setMouseDrag(bool value) { mouseDrag_ = value; }

protected:
    virtual void OnTouchDown() = 0;
    virtual void OnTouch() = 0;
    virtual void OnTouchUp() = 0;

    // Picks the object whose collider is under the pointer and calls `OnSucceededAction`; a press
    // on empty space keeps what was held and calls nothing.
    void TakeObject(const Callback& OnSucceededAction);
    // Only while something is held: calls `OnSucceededAction`, then lets go.
    void ReleseObject(const Callback& OnSucceededAction);
    // The held object under the pointer (plus the offset), at z 0.
    void DragItem();
    void SetOffset();

    // The pointer in world space (x, y); the origin without a main camera.
    static engine::Vector2 PointerWorld();

    engine::Ref<engine::GameObject> _takenObject;
    engine::Vector2 _offset;
    engine::Vector2 _oldPos;
    bool _isDragable = false;

private:
    bool mouseDrag_ = false;
};

}  // namespace game
