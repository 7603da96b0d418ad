/*
 * Scrolls rows of pictures by moving each picture left every frame and putting one that has left
 * the screen behind the current rightmost. SetLayersStartPos lays the rows out and Update moves
 * them while _canMoving is set; the two are independent, so layout works while the scenery stands
 * still. Both share PlaceRightOf, which keeps neighbours edge to edge whatever their widths.
 */
#include "game/minigames/scenery/parallax_background.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "framework/services/utils.h"
#include "framework/ui/get_screen.h"

namespace game {

namespace {
float Width(const engine::SpriteRenderer* picture) { return picture->GetBounds().Size().x; }

// `picture` edge to edge right of `left`, keeping its own height and depth.
void PlaceRightOf(engine::SpriteRenderer* picture, const engine::SpriteRenderer* left) {
    // Half of each width is added to the left picture's position, which takes both pivots to be at
    // the centre: left at x 4 with width 10 and a picture of width 6 gives 4 + 5 + 3 = 12.
    engine::Transform* t = picture->GetTransform();
    engine::Vector3 p = t->Position();
    p.x = left->GetTransform()->Position().x + Width(left) / 2 + Width(picture) / 2;
    t->SetPosition(p);
}
}  // namespace

void ParallaxBackground::BgLayer::Reflect(engine::FieldVisitor& f) {
    f("_layerParts", _layerParts);
    f("_layerSpeed", _layerSpeed);
    f("_bgOffset", _bgOffset);
}

void ParallaxBackground::BgLayer::SetLayerStartPos() {
    // The shuffled list is stored back, so right after layout the list order is also the order
    // from left to right.
    _layerParts = QLM::Utils::Shuffle(_layerParts, true);
    engine::SpriteRenderer* previous = nullptr;
    for (const engine::Ref<engine::SpriteRenderer>& ref : _layerParts) {
        engine::SpriteRenderer* picture = ref.Get();
        if (!picture) continue;
        // The first picture found anchors the row in local space; the others follow in world space
        // from its resulting position. Empty references are skipped without leaving a gap.
        if (!previous) {
            engine::Transform* t = picture->GetTransform();
            const engine::Vector3 local = t->LocalPosition();
            t->SetLocalPosition({0, local.y, local.z});
        } else {
            PlaceRightOf(picture, previous);
        }
        previous = picture;
    }
}

void ParallaxBackground::BgLayer::UpdateLayer() {
    const float left = QLM::GetScreen::left();
    const float step = _layerSpeed * engine::Time::DeltaTime();
    // Pictures earlier in the list have moved already when a later one looks for the rightmost.
    for (const engine::Ref<engine::SpriteRenderer>& ref : _layerParts) {
        engine::SpriteRenderer* picture = ref.Get();
        if (!picture) continue;
        // With the screen edge at -9 and an offset of 2, a picture wraps once its right edge is
        // below -11. A larger offset delays the wrap.
        if (picture->GetBounds().Max().x + _bgOffset < left)
            if (const engine::SpriteRenderer* rightest = GetRightestPart(_layerParts)) PlaceRightOf(picture, rightest);
        engine::Transform* t = picture->GetTransform();
        // Read after a possible wrap, so a picture that was just placed at the right end takes
        // this frame's step as well.
        engine::Vector3 local = t->LocalPosition();
        local.x -= step;
        t->SetLocalPosition(local);
    }
}

engine::SpriteRenderer* ParallaxBackground::BgLayer::GetRightestPart(
    const std::vector<engine::Ref<engine::SpriteRenderer>>& parts) {
    // Stays null if the list holds no live picture; the caller then leaves the picture where it
    // is.
    engine::SpriteRenderer* best = nullptr;
    for (const engine::Ref<engine::SpriteRenderer>& ref : parts)
        if (engine::SpriteRenderer* picture = ref.Get();
            picture && (!best || picture->GetTransform()->Position().x > best->GetTransform()->Position().x))
            best = picture;
    return best;
}

void ParallaxBackground::Reflect(engine::FieldVisitor& f) {
    f("_backgroundLayers", _backgroundLayers);
    // Registered by name so that scene data can call these methods.
    f.Method("StartMovingBackground", &ParallaxBackground::StartMovingBackground);
    f.Method("StopMovingBackground", &ParallaxBackground::StopMovingBackground);
    f.Method("SetLayersStartPos", &ParallaxBackground::SetLayersStartPos);
}

void ParallaxBackground::Update() {
    // Stopping just freezes the pictures; starting again goes on from the same places without a
    // new layout.
    if (!_canMoving) return;
    for (BgLayer& layer : _backgroundLayers) layer.UpdateLayer();
}

void ParallaxBackground::SetLayersStartPos() {
    for (BgLayer& layer : _backgroundLayers) layer.SetLayerStartPos();
}

}  // namespace game
