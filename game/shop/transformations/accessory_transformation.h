#pragma once
// The six beauty potions that grow an accessory on the customer's head. The customer templates
// carry the drawings, disabled, one group per kind under the head's ACCESSORY node and one child
// per variant; the script finds the drawing of the order's variant, tints it for eyes and tattoo
// with the order's saved colour, and grows it in while the seller reacts.
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "game/shop/transformations/transformation_manager.h"

namespace game {

class TransformationManager::AccessoryTransformation : public BaseTransformation {
public:
    // What sets one accessory kind apart.
    struct Kind {
        const char* group;  // the child of ACCESSORY
        bool tinted;        // with the order's saved colour
        float tail;         // seconds after the common script
    };

    AccessoryTransformation(engine::Transform* personage, Name potion, const Kind& kind);

    engine::Routine TransformationLogic() override;
    // Scale and alpha from zero to the drawing's own in 2 s; inactive without a drawing.
    engine::Sequence Grow();
    // The first direct child of `root` whose renderer shows the sprite of the order's item.
    static engine::SpriteRenderer* FindAccessory(engine::Transform* root);

    engine::Ref<engine::SpriteRenderer> AccessoryRender;
    std::string TransformationSound = "show_ghost";
    std::string AfterTransformationSound = "pere11";

protected:
    // The common script, then the kind's tail.
    engine::Routine ScriptAndTail();

private:
    void Tint();

    Kind kind_;
};

// One class per accessory kind, as the factory names them.
class TransformationManager::HairTransformation final : public AccessoryTransformation {
public:
    HairTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override { return ScriptAndTail(); }
};

class TransformationManager::LipsTransformation final : public AccessoryTransformation {
public:
    LipsTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override { return ScriptAndTail(); }
};

class TransformationManager::BeardTransformation final : public AccessoryTransformation {
public:
    BeardTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override { return ScriptAndTail(); }
};

class TransformationManager::MustacheTransformation final : public AccessoryTransformation {
public:
    MustacheTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override { return ScriptAndTail(); }
};

class TransformationManager::EyesTransformation final : public AccessoryTransformation {
public:
    // Its after-sound is "pere9".
    EyesTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override { return ScriptAndTail(); }
};

class TransformationManager::TattooTransformation final : public AccessoryTransformation {
public:
    TattooTransformation(engine::Transform* personage, Name potion);
    engine::Routine TransformationLogic() override { return ScriptAndTail(); }
};

}  // namespace game
