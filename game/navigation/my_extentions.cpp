/*
 * Lays out sprites from their measured bounds, so the results depend on the sprites' current scale
 * and on the order of the list. Empty references are skipped, and y and z are kept as they are.
 */
#include "game/navigation/my_extentions.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"

namespace game {

namespace {
float Width(const engine::SpriteRenderer* r) { return r->GetBounds().Size().x; }
}  // namespace

void MyExtentions::SetStartSprites() {
    const engine::SpriteRenderer* previous = nullptr;
    for (const auto& ref : sprites) {
        engine::SpriteRenderer* sprite = ref.Get();
        if (!sprite) continue;
        engine::Transform* t = sprite->GetTransform();
        if (!previous) {
            engine::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({0, p.y, p.z});
        } else {
            engine::Vector3 p = t->Position();
            // Half of each width separates the two positions, which takes the sprites as centred
            // on them: a previous sprite at 0, 4 wide, puts one 2 wide at 0 + 2 + 1 = 3.
            const float x = previous->GetTransform()->Position().x + Width(previous) / 2 + Width(sprite) / 2;
            t->SetPosition({x, p.y, p.z});
        }
        previous = sprite;
    }
}

void MyExtentions::ResizeSprite() {
    engine::SpriteRenderer* background = _castleBg.Get();
    if (!background) return;
    for (const auto& ref : resizeSprite) {
        engine::SpriteRenderer* sprite = ref.Get();
        if (!sprite) continue;
        engine::Transform* t = sprite->GetTransform();
        engine::Vector3 s = t->LocalScale();
        // The x scale goes to 1 first so that the width is measured unscaled: a background 20 wide
        // and a sprite 5 wide give 4. A zero width leaves the scale at 1.
        t->SetLocalScale({1, s.y, s.z});
        const float width = Width(sprite);
        if (width > 0) t->SetLocalScale({Width(background) / width, s.y, s.z});
        engine::Vector3 p = t->Position();
        t->SetPosition({background->GetTransform()->Position().x, p.y, p.z});
    }
}

void MyExtentions::PrintPixelPerUnit() {
    engine::SpriteRenderer* current = currentSprite.Get();
    if (!current || !current->GetSprite()) return;
    // With 100 pixels per unit and an x scale of 1.5 this logs 50.
    engine::Debug::Log(std::to_string(200 - current->GetSprite()->PixelsPerUnit() * current->GetTransform()->LocalScale().x));
}

}  // namespace game
