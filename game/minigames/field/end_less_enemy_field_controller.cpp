/*
 * Keeps a row of field parts moving left and refills its right end from a pool. Init lays the
 * start part and chains two drawn parts behind it; from then on Update moves the row while the
 * world may move, and a part that has left the screen is pooled before a new one is drawn and
 * joined to the rightmost. A part is in either the active list or the pool, and the draw relies on
 * that. How many searched ingredients a new part gets is worked out from the remaining search
 * time, the walking speed and the part width, so the search clock has to be started by the game.
 */
#include "game/minigames/field/end_less_enemy_field_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/ui/get_screen.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"
#include "game/minigames/field/enemy.h"
#include "game/minigames/field/enemy_field_part.h"
#include "game/minigames/field/field_part_column.h"
#include "game/minigames/finder/base_finder_controller.h"
#include "game/minigames/finder/hidden_object_scene.h"
#include "game/minigames/finder/plompy_controller.h"

namespace game {

namespace {
constexpr const char* kBatsSound = "bats";
constexpr float kBatsVolume = 0.5f;
// Depth of the briefing target, used with or without a main camera.
constexpr float kBriefingCameraZ = -10;
// Multiplies the present scale, so two runs give 1.44 times the first size.
constexpr float kResizeFactor = 1.2f;
}  // namespace

// The quoted keys are separate from the C++ names: renaming a member leaves its key as it is, and
// the two have to be kept in step by hand.
void EndLessEnemyFieldController::Reflect(engine::FieldVisitor& f) {
    f("_mainHiddenObjectController", _mainHiddenObjectController);
    f("_findController", _findController);
    f("_plompy", _plompy);
    f("_ingredientsPoolParent", _ingredientsPoolParent);
    f("_partsOfField", _partsOfField);
    f("_startPartOfField", _startPartOfField);
    f("_backgroundParts", _backgroundParts);
    f("_enemiesPoolParent", _enemiesPoolParent);
    f("_enemyFieldEnterPoint", _enemyFieldEnterPoint);
    f("_enemiesPool", _enemiesPool);
    f("_batParticles", _batParticles);
    f("_worldMovingSpeed", _worldMovingSpeed);
    f("_obects", _obects);
    f.Method("ResizeIngredient", &EndLessEnemyFieldController::ResizeIngredient);
}

// ---- start ----

void EndLessEnemyFieldController::InitEndlessEnemyField() {
    *_simpleIngredients = DataBase::GetInstance()->GetIngredientsOfType(TypeOfIngridient::RANDOM);
    // Built again after the shared vector is filled, so that the draw list starts from the loaded
    // ingredients and not from the empty vector it was constructed with.
    _randomIngredients = RandomList<game::Name>(_simpleIngredients);
    // Appends to the pool, so a second run of this method would list every child twice.
    InitializeListFromParentTransform(_ingredientsPool, _ingredientsPoolParent.Get());
    EnemyFieldPart* start = _startPartOfField.Get();
    if (!start) {
        engine::Debug::LogError("EndLessEnemyFieldController: no start part; the field stays empty");
        return;
    }
    // Out of the pool first, so the start part can't be drawn while it lies on the field. Once it
    // has scrolled away, RecyclePart pools it like the others and it can be drawn from then on.
    std::erase(_partsOfField, _startPartOfField);
    _activePartsOfMInefield.push_back(_startPartOfField);  // no enemies, no ingredients, columns not walked
    // The second part is joined to the first drawn one, so it is tried only if that draw
    // succeeded.
    if (EnemyFieldPart* a = AddPartAfter(start, true)) AddPartAfter(a, false);
}

// Returns null and leaves the row as it is when nothing can be drawn. `left` must not be null, as
// its transform and columns are read directly.
EnemyFieldPart* EndLessEnemyFieldController::AddPartAfter(EnemyFieldPart* left, bool firstPart) {
    // The free point of the left part's last column is handed on to the new part's filling; the
    // first drawn part starts from 0 because the start part's columns are not walked.
    const int previousFree = firstPart ? 0 : LastFreeIndex(left);
    EnemyFieldPart* part = GetRandomEnemyFieldPart(_activePartsOfMInefield);
    if (!part) return nullptr;
    _activePartsOfMInefield.emplace_back(part);
    part->GetGameObject()->SetActive(true);
    // Both widths are those of the widest sprite, so parts meet edge to edge when that sprite is
    // centred on the part's position.
    PlaceAgainst(part->GetTransform(), Width(part), left->GetTransform(), Width(left));
    part->FillEnemyField(firstPart, previousFree, _areEnemiesOnFieldBig, _necessarySetEnemiesToInactiveAnimation,
                         _inactiveAnimationName);
    // Appended in the order the parts join the row, which keeps the columns sorted from left to
    // right. Recycling a part does not take its columns out again here.
    for (const engine::Ref<FieldPartColumn>& column : part->PartColumns()) _activeColumns.push_back(column);
    SpawnIngredientOnPart(part, firstPart);
    return part;
}

// Builds a fresh draw list on each call, since the pool changes with each part laid or recycled.
// Empty references and parts in `previousParts` are left out.
EnemyFieldPart* EndLessEnemyFieldController::GetRandomEnemyFieldPart(
    const std::vector<engine::Ref<EnemyFieldPart>>& previousParts) {
    std::vector<engine::Ref<EnemyFieldPart>> candidates;
    for (const engine::Ref<EnemyFieldPart>& part : _partsOfField)
        if (part && std::find(previousParts.begin(), previousParts.end(), part) == previousParts.end())
            candidates.push_back(part);
    if (candidates.empty()) {
        engine::Debug::LogError("EndLessEnemyFieldController: no part left in the pool to draw");
        return nullptr;
    }
    _randMineFieldParts = RandomList<engine::Ref<EnemyFieldPart>>(std::move(candidates));
    engine::Ref<EnemyFieldPart> drawn = _randMineFieldParts.Get();
    // Taken out of the pool at once; otherwise PartWidth and the next draw would still see a part
    // that is on the field.
    std::erase(_partsOfField, drawn);
    return drawn.Get();
}

void EndLessEnemyFieldController::PlaceAgainst(engine::Transform* next, float next_width, const engine::Transform* left,
                                               float left_width) {
    const engine::Vector3 l = left->Position();
    // Positions are centres: with the left part at x 10 and 8 wide, and the next 6 wide, the next
    // goes to 10 + 4 + 3 = 17.
    next->SetPosition({l.x + left_width / 2 + next_width / 2, l.y, l.z});
}

engine::Vector3 EndLessEnemyFieldController::GetBriefingCameraTarget() const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {0, 0, kBriefingCameraZ};
    const engine::Vector3 at = camera->GetTransform()->Position();
    // Index 1 is the first drawn part, because Init pushes the start part before it. With fewer
    // than two parts the camera's own position is returned.
    if (_activePartsOfMInefield.size() < 2 || !_activePartsOfMInefield[1]) {
        engine::Debug::LogError("EndLessEnemyFieldController: no second part; the briefing camera stays");
        return at;
    }
    const float screenRight =
        camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()), 0, 0}).x;
    return {RightEdge(_activePartsOfMInefield[1].Get()) - screenRight, at.y, kBriefingCameraZ};
}

// SearchedObjectsForNewPart subtracts this moment from the current time to get the seconds already
// used.
void EndLessEnemyFieldController::StartCountMovingTime() { _startSearchTime = engine::Time::GetTime(); }

// ---- every frame ----

void EndLessEnemyFieldController::Update() {
    // The background scrolls inside the same call, so it halts together with the parts.
    if (_worldCanMoving) EnemyFieldPartsUpdate();
}

void EndLessEnemyFieldController::EnemyFieldPartsUpdate() {
    const float step = _worldMovingSpeed * engine::Time::DeltaTime();
    // One step for the whole row keeps the parts touching. It is scaled by the frame time, so the
    // speed is in world units per second.
    for (const engine::Ref<EnemyFieldPart>& part : _activePartsOfMInefield)
        if (part) part->GetTransform()->Translate({-step, 0, 0}, engine::Space::World);
    const float left = QLM::GetScreen::left();
    // A copy: recycling changes the list, and the part put on the right moves from the next frame.
    const std::vector<engine::Ref<EnemyFieldPart>> parts = _activePartsOfMInefield;
    // With the screen's left edge at -9, a part goes once its right edge is below -9.15, so it is
    // out of view before it is switched off.
    for (const engine::Ref<EnemyFieldPart>& part : parts)
        if (part && RightEdge(part.Get()) + kPartMargin < left) RecyclePart(part.Get());
    UpdateBackground();
}

// Swaps one part for another. The old one leaves the active list before the rightmost is looked up
// and the draw is made, so it is never the neighbour, and it may itself be drawn again at once.
void EndLessEnemyFieldController::RecyclePart(EnemyFieldPart* part) {
    part->ResetPumpkinPoints();
    std::erase(_activePartsOfMInefield, part);
    _partsOfField.emplace_back(part);
    part->DeactivateIngredientsOnPart();
    part->GetGameObject()->SetActive(false);
    // With no other part on the field there is nothing to join to, and no part is added.
    if (EnemyFieldPart* rightest = GetRightestObjectFromList(_activePartsOfMInefield)) AddPartAfter(rightest, false);
    // The call captures `this`, so it is linked to this object to end with it.
    engine::Tweens::DelayedCall(kBatsDelay, [this] { TurnOnBats(); }).SetLink(this);
}

void EndLessEnemyFieldController::UpdateBackground() {
    ScrollStrip(_backgroundParts, kBackgroundSpeed, kBackgroundMargin);
}

// A piece without a sprite still moves but never wraps, and a lone piece is never placed against
// itself; it just scrolls away.
void EndLessEnemyFieldController::ScrollStrip(const std::vector<engine::Ref<engine::GameObject>>& pieces, float speed,
                                              float margin) {
    const float left = QLM::GetScreen::left();
    const float step = speed * engine::Time::DeltaTime();
    for (const engine::Ref<engine::GameObject>& ref : pieces) {
        engine::GameObject* piece = ref.Get();
        if (!piece) continue;
        const auto* sprite = piece->GetComponent<engine::SpriteRenderer>();
        // With the screen's left edge at -9 and a margin of 1, a piece wraps when its right edge
        // is below -10.
        if (sprite && sprite->GetBounds().Max().x + margin < left)
            if (engine::GameObject* rightest = GetRightestObjectFromList(pieces); rightest && rightest != piece)
                PlaceAgainst(piece->GetTransform(), SpriteWidth(piece), rightest->GetTransform(), SpriteWidth(rightest));
        piece->GetTransform()->Translate({-step, 0, 0}, engine::Space::World);
    }
}

float EndLessEnemyFieldController::SpriteWidth(const engine::GameObject* piece) {
    const auto* sprite = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->GetBounds().Size().x : 0;
}

void EndLessEnemyFieldController::TurnOnBats() {
    std::vector<engine::ParticleSystem*> bats;
    // Empty references are dropped first, so the random index always lands on a live particle
    // system.
    for (const engine::Ref<engine::ParticleSystem>& ref : _batParticles)
        if (ref) bats.push_back(ref.Get());
    if (bats.empty()) return;
    engine::ParticleSystem* flight = bats[engine::Random::Range(0, static_cast<int>(bats.size()))];
    flight->GetGameObject()->SetActive(true);
    flight->Play();
    QLM::AudioController::PlaySound(kBatsSound, QLM::StreamGroup::FX, kBatsVolume, false);
    // Switches the flight off after one duration. The reference is checked because the object may
    // be gone by then.
    engine::Tweens::DelayedCall(flight->Duration(), [flight = engine::Ref(flight)] {
        if (flight) flight->GetGameObject()->SetActive(false);
    }).SetLink(flight);
}

// ---- spreading the ingredients ----

int EndLessEnemyFieldController::SearchedObjectsForNewPart(bool firstPart) const {
    if (firstPart) return 1;
    BaseFinderController* finder = _findController.Get();
    const HiddenObjectScene* game = _mainHiddenObjectController.Get();
    const float left = (game ? game->SearchDuration() : 0) - (engine::Time::GetTime() - _startSearchTime);
    const engine::Animator* animator = _plompy ? _plompy->GetComponent<engine::Animator>() : nullptr;
    const float clip = Extensions::Extensions::GetClipLen(animator, PlompyController::kSneakState);
    // The stretch between the two clip events is the time the field stands still.
    const float still = Extensions::Extensions::GetTimeBetweenAnimationEvents(
        Extensions::Extensions::GetClip(animator, PlompyController::kSneakState), "StopMovingWorld", "StartMovingWorld");
    if (clip <= 0)
        engine::Debug::LogError(std::string("EndLessEnemyFieldController: the heroine has no clip \"") +
                                PlompyController::kSneakState + "\"; the search time left is not corrected");
    // Measured on a part still in the pool and taken as the width of the parts to come; an empty
    // pool gives 0.
    const float width = PartWidth();
    if (width <= 0)
        engine::Debug::LogError("EndLessEnemyFieldController: the pooled part has no width; no parts are counted");
    return SearchedShare(finder ? finder->RandSearchedTypes().Count() : 0, left, clip, still, _worldMovingSpeed, width);
}

float EndLessEnemyFieldController::CorrectedSearchLeft(float searchLeft, float sneakClip, float sneakStill) {
    // The field stands still within each sneaking step; without the clip nothing is corrected.
    return sneakClip > 0 ? searchLeft + (searchLeft / sneakClip) * (-2 * sneakStill) : searchLeft;
}

int EndLessEnemyFieldController::SearchedShare(int unfound, float searchLeft, float sneakClip, float sneakStill,
                                               float speed, float partWidth) {
    const float left = CorrectedSearchLeft(searchLeft, sneakClip, sneakStill);
    // Whole parts that will still scroll by: 60 s at speed 1 over parts 20 wide make 3. A width of
    // 0 must not reach the division.
    const int parts = partWidth > 0 ? static_cast<int>(std::floor(left * speed / partWidth)) : 0;
    // Ten unfound over 3 parts give 3 each, rounded down; fewer unfound than parts gives 0. At
    // exactly 40 s the whole number is returned.
    return left > kSpreadAboveSeconds && parts >= 2 ? unfound / parts : unfound;
}

void EndLessEnemyFieldController::SpawnIngredientOnPart(EnemyFieldPart* currentFieldPart, bool firstPart) {
    BaseFinderController* finder = _findController.Get();
    if (!currentFieldPart || !finder) return;
    const int searched = SearchedObjectsForNewPart(firstPart);
    for (int i = 0; i < searched; ++i) currentFieldPart->ActivateIngredientByName(finder->RandSearchedTypes().Get());
    // Fills up with other types: 3 searched leave 5, and from 8 searched on this loop does not
    // run.
    for (int i = 0; i < _maxItemsPerPart - searched; ++i)
        currentFieldPart->ActivateIngredientByName(finder->RandOtherTypes().Get());
}

// ---- queries ----

bool EndLessEnemyFieldController::IsAnyEnemiesActivated() const {
    // Pooled enemies stay in this list, so the answer rests on each enemy's own state. False for
    // an empty list.
    return std::any_of(_allEnemiesOnField.begin(), _allEnemiesOnField.end(), [](const engine::Ref<Enemy>& e) {
        const Enemy* enemy = e.Get();
        return enemy && enemy->IsActivated();
    });
}

bool EndLessEnemyFieldController::IsEnemyOnActivePart(const Enemy* enemy) const {
    if (!enemy) return false;
    // Only parts in the active list are asked, so an enemy listed on a recycled part no longer
    // counts.
    for (const engine::Ref<EnemyFieldPart>& part : _activePartsOfMInefield) {
        if (!part) continue;
        const std::vector<engine::Ref<Enemy>>& on = part->EnemyOnThisPart();
        if (std::find(on.begin(), on.end(), enemy) != on.end()) return true;
    }
    return false;
}

float EndLessEnemyFieldController::PartWidth() const {
    return _partsOfField.empty() ? 0 : Width(_partsOfField.front().Get());
}

float EndLessEnemyFieldController::Width(const EnemyFieldPart* part) {
    const engine::SpriteRenderer* widest = part ? part->WidestSpriteOfPart() : nullptr;
    return widest ? widest->GetBounds().Size().x : 0;
}

float EndLessEnemyFieldController::RightEdge(const EnemyFieldPart* part) {
    const engine::SpriteRenderer* widest = part->WidestSpriteOfPart();
    // Without a sprite the part's position serves as its edge, which agrees with the width of 0
    // that Width gives.
    return widest ? widest->GetBounds().Max().x : part->GetTransform()->Position().x;
}

int EndLessEnemyFieldController::LastFreeIndex(const EnemyFieldPart* part) {
    const std::vector<engine::Ref<FieldPartColumn>>& columns = part->PartColumns();
    // 0 when there are no columns or the last reference is empty.
    return !columns.empty() && columns.back() ? columns.back()->FreePointIndex() : 0;
}

EnemyFieldPart* EndLessEnemyFieldController::GetRightestObjectFromList(
    const std::vector<engine::Ref<EnemyFieldPart>>& objectsList) {
    EnemyFieldPart* best = nullptr;
    // Compares positions, not right edges. The strict comparison keeps the earlier entry on a tie,
    // and empty references are skipped.
    for (const engine::Ref<EnemyFieldPart>& ref : objectsList)
        if (EnemyFieldPart* part = ref.Get();
            part && (!best || part->GetTransform()->Position().x > best->GetTransform()->Position().x))
            best = part;
    return best;
}

engine::GameObject* EndLessEnemyFieldController::GetRightestObjectFromList(
    const std::vector<engine::Ref<engine::GameObject>>& objectsList) {
    engine::GameObject* best = nullptr;
    for (const engine::Ref<engine::GameObject>& ref : objectsList)
        if (engine::GameObject* go = ref.Get();
            go && (!best || go->GetTransform()->Position().x > best->GetTransform()->Position().x))
            best = go;
    return best;
}

void EndLessEnemyFieldController::InitializeListFromParentTransform(std::vector<engine::Ref<engine::GameObject>>& list,
                                                                     engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->Children()) list.emplace_back(child->GetGameObject());
}

void EndLessEnemyFieldController::InitializeListFromParentTransform(std::vector<engine::Ref<Enemy>>& list,
                                                                     engine::Transform* parent) {
    if (!parent) return;
    // One entry per child: a child without an Enemy component leaves an empty reference, so
    // readers must check for null.
    for (engine::Transform* child : parent->Children()) list.emplace_back(child->GetComponent<Enemy>());
}

void EndLessEnemyFieldController::ResizeIngredient() {
    for (const engine::Ref<engine::Transform>& t : _obects)
        if (t) t->SetLocalScale(t->LocalScale() * kResizeFactor);
}

}  // namespace game
