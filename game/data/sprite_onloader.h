#pragma once
// Scene component: on its first frame it notes the sprite name of every sprite renderer in its
// hierarchy (itself included). Nothing reads the table; scenes carry the component.
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class SpriteOnloader : public engine::Behaviour {
public:
    void Start() override {
        for (engine::SpriteRenderer* r : GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (engine::Sprite* s = r->GetSprite()) spriteNames_[r->GetGameObject()->Name()] = s->Name();
    }
    const std::map<std::string, std::string>& SpriteNames() const { return spriteNames_; }

private:
    std::map<std::string, std::string> spriteNames_;
};

}  // namespace game
