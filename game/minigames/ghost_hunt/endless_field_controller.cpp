/*
 * Scrolls a row of field parts to the left and refills its right end from a pool as parts leave
 * the screen. A draw takes a part out of the pool list for the active list, and FieldPartsUpdate
 * brings it back. InitBackground has to lay out the row before there is anything to recycle, and
 * Update moves the row and the background only while the world flag is on.
 */
#include "game/minigames/ghost_hunt/endless_field_controller.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "framework/ui/get_screen.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"

namespace game {

namespace {
using Row = EndLessEnemyFieldController;

float RightEdge(const engine::GameObject* part) {
    const auto* sprite = part->GetComponent<engine::SpriteRenderer>();
    // Without a sprite the part's own position counts as its edge.
    return sprite ? sprite->GetBounds().Max().x : part->GetTransform()->Position().x;
}
}  // namespace

void EndlessFieldController::Reflect(engine::FieldVisitor& f) {
    f("_partsOfField", _partsOfField);
    f("_backgroundParts", _backgroundParts);
    f("_bgSpeed", _bgSpeed);
    f("_partsSpeed", _partsSpeed);
}

// ---- start ----

void EndlessFieldController::InitBackground() { CreateStartingEnemyFieldParts(); }

void EndlessFieldController::CreateStartingEnemyFieldParts() {
    engine::GameObject* first = GetRandomEnemyFieldPart({});
    if (!first) return;
    first->GetTransform()->SetLocalPosition({0, 0, 0});
    _activePartsOfMInefield.emplace_back(first);
    first->SetActive(true);
    const engine::GameObject* left = first;
    // Each new part becomes the left neighbour of the next; a failed draw returns null and ends
    // the row early.
    for (int i = 1; i < kPartsOnField && left; ++i) left = AddPartAfter(left);
}

engine::GameObject* EndlessFieldController::AddPartAfter(const engine::GameObject* left) {
    engine::GameObject* part = GetRandomEnemyFieldPart(_activePartsOfMInefield);
    if (!part) return nullptr;
    part->SetActive(true);
    _activePartsOfMInefield.emplace_back(part);
    Row::PlaceAgainst(part->GetTransform(), Row::SpriteWidth(part), left->GetTransform(), Row::SpriteWidth(left));
    return part;
}

engine::GameObject* EndlessFieldController::GetRandomEnemyFieldPart(
    const std::vector<engine::Ref<engine::GameObject>>& previousParts) {
    std::vector<engine::Ref<engine::GameObject>> candidates;
    for (const engine::Ref<engine::GameObject>& part : _partsOfField)
        if (part && std::find(previousParts.begin(), previousParts.end(), part) == previousParts.end())
            candidates.push_back(part);
    if (candidates.empty()) {
        engine::Debug::LogError("EndlessFieldController: no part left in the pool to draw");
        return nullptr;
    }
    _randMineFieldParts = RandomList<engine::Ref<engine::GameObject>>(std::move(candidates));
    engine::Ref<engine::GameObject> drawn = _randMineFieldParts.Get();
    // Removes every entry equal to the drawn part, so one listed twice in the pool cannot be drawn
    // again while it is on the field.
    std::erase(_partsOfField, drawn);
    return drawn.Get();
}

// ---- every frame ----

void EndlessFieldController::Update() {
    if (!_worldCanMoving) return;
    FieldPartsUpdate();
    UpdateBackground();
}

void EndlessFieldController::FieldPartsUpdate() {
    // Scaled by the frame time: a speed of 1 and a frame of 0.02 s give a step of 0.02.
    const float step = _partsSpeed * engine::Time::DeltaTime();
    for (const engine::Ref<engine::GameObject>& part : _activePartsOfMInefield)
        if (part) part->GetTransform()->Translate({-step, 0, 0}, engine::Space::World);
    const float left = QLM::GetScreen::left();
    // A copy: recycling changes the list, and the part put on the right moves from the next frame.
    const std::vector<engine::Ref<engine::GameObject>> parts = _activePartsOfMInefield;
    for (const engine::Ref<engine::GameObject>& ref : parts) {
        engine::GameObject* part = ref.Get();
        // With the screen's left edge at -9, a part is recycled once its right edge is below -10.
        if (!part || !(RightEdge(part) + kMargin < left)) continue;
        std::erase(_activePartsOfMInefield, ref);
        _partsOfField.push_back(ref);
        // Hidden before the draw, because the part is back in the pool and may be drawn again at
        // once. AddPartAfter then activates it; hiding it afterwards would leave a gap in the row.
        part->SetActive(false);
        // Looked up after the erase, so the new part is placed against one that is still in the
        // row.
        if (const engine::GameObject* rightest = GetRightestObjectFromList(_activePartsOfMInefield))
            AddPartAfter(rightest);
    }
}

void EndlessFieldController::UpdateBackground() { Row::ScrollStrip(_backgroundParts, _bgSpeed, kMargin); }

engine::GameObject* EndlessFieldController::GetRightestObjectFromList(
    const std::vector<engine::Ref<engine::GameObject>>& objectsList) {
    return Row::GetRightestObjectFromList(objectsList);
}

EnemyFieldPart* EndlessFieldController::GetRightestObjectFromList(
    const std::vector<engine::Ref<EnemyFieldPart>>& objectsList) {
    return Row::GetRightestObjectFromList(objectsList);
}

}  // namespace game
