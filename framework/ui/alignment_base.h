#pragma once
// What the two alignment components share: offsets in world units, and the moment they are
// applied (on creation, or on the first frame when `awakeApply` is off).
#include "engine/core/behaviour.h"

namespace engine {
class Camera;
}

namespace QLM {

class AlignmentBase : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

    virtual void SetAlignment() = 0;

    bool awakeApply = true;
    float xOffset = 0;
    float yOffset = 0;

protected:
    // The camera to align to; null, with an error naming the object, when the scene has none.
    engine::Camera* AlignmentCamera() const;
};

}  // namespace QLM
