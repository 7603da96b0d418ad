/*
 * Swaps the image's sprite at each enabling without remembering the last pick, so a logo can
 * repeat.
 */
#include "game/navigation/random_fade_logo.h"

#include "engine/core/random.h"

namespace game {

void RandomFadeLogo::Awake() {
    if (!img) img = GetComponent<engine::Image>();
}

void RandomFadeLogo::OnEnable() {
    // An empty list has no index 0 to read; with three logos the index runs from 0 to 2.
    if (logos.empty()) return;
    engine::Sprite* logo = logos[engine::Random::Range(0, static_cast<int>(logos.size()))].Get();
    if (logo && img) img->SetSprite(logo);
}

}  // namespace game
