#pragma once
// A logo picked at random from the scene's list every time it is shown.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

class RandomFadeLogo : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("img", img);
        f("logos", logos);
    }
    // `img` is the object's own image unless the scene names one.
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::Image> img;
    std::vector<engine::Ref<engine::Sprite>> logos;
};

}  // namespace game
