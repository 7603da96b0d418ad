/*
 * Moves an ingredient between the field's pool and a place on the field, flies the fireflies and
 * shows hints on the object. SetIngredientToPlace and ResetSearchedObect are a pair: what one
 * changes in the lists, the parent and the name marks, the other takes back. For fireflies placing
 * also starts FlyMove, which starts itself again after each loop until the reset kills the tween.
 * ShowingHelp and StopShowingHelp share the hint flag, the saved scale and the punch tween.
 */
#include "game/minigames/finder/searched_ingredient.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/minigames/common/layer.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/field/enemy_field_part.h"

namespace game {

namespace {
constexpr int kHintOrder = 400;
// One below kHintOrder, so on the shared hint layer the glow is drawn behind the object.
constexpr int kHintGlowOrder = 399;
constexpr int kHintPunches = 5;
constexpr float kGlowInSeconds = 0.3f;
constexpr float kGlowOutSeconds = 0.2f;
constexpr float kGlowStopSeconds = 0.1f;
constexpr float kScaleBackSeconds = 0.5f;
constexpr int kFirefliesOrder = -10;
constexpr int kFlightPoints = 10;

template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
    // Takes out the first match only; an item that is not in the list changes nothing.
    auto it = std::find_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void SearchedIngredient::Reflect(engine::FieldVisitor& f) {
    f("_fieldController", _fieldController);
    f("_coefOfHelpMagnification", _coefOfHelpMagnification);
    f("_helpScaleDuration", _helpScaleDuration);
    f("_helpLayerName", _helpLayerName);
    f("speed", speed);
    f.Method("OnBecameInvisible", &SearchedIngredient::OnBecameInvisible);
}

EnemyFieldPart* SearchedIngredient::CurrentFieldPart() const { return _currentFieldPart.Get(); }
engine::SpriteRenderer* SearchedIngredient::CurrentIngredientPlace() const { return _currentIngredientPlace.Get(); }

void SearchedIngredient::Awake() {
    // Has to be read before the object is first placed, since placing changes the parent and the
    // reset returns the object to this one.
    _startParentObject = GetTransform()->Parent();
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Without a child the glow stays null and hints run without it.
    if (GetTransform()->ChildCount() > 0)
        _illuminationSprite = GetTransform()->GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

// ---- on the field and back ----

void SearchedIngredient::SetIngredientToPlace(engine::SpriteRenderer* freePlace, EnemyFieldPart* partOfEnemyField) {
    _currentIngredientPlace = freePlace;
    _currentFieldPart = partOfEnemyField;
    engine::Transform* self = GetTransform();
    if (freePlace) self->SetPosition(freePlace->GetTransform()->Position());
    if (partOfEnemyField) self->SetParent(partOfEnemyField->GetTransform(), true);
    if (EndLessEnemyFieldController* field = _fieldController.Get()) {
        Erase(field->IngrediensPool(), GetGameObject());
        field->IngredientsOnField().emplace_back(GetGameObject());
    }
    if (partOfEnemyField) partOfEnemyField->IngredientsOnPart().emplace_back(this);
    if (freePlace) freePlace->GetGameObject()->SetName(freePlace->GetGameObject()->Name() + kEmployed);
    GetGameObject()->SetName(GetGameObject()->Name() + kEmployed);

    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    // A substring search, because the name already carries the mark here:
    // "CemeteryFirefliesemployed" would fail a test for equality.
    if (GetGameObject()->Name().find(kFireflies) != std::string::npos) {
        // Replaces the place's position with a random local one. FlyMove begins its loop at the
        // current position, so this has to come first.
        self->SetLocalPosition({engine::Random::Range(-1.3f, 10.5f), engine::Random::Range(2.7f, 4.2f), 0});
        if (sprite) {
            sprite->SetSortingLayerName(LayerName(Layer::FarLayer));
            sprite->SetSortingOrder(kFirefliesOrder);
        }
        FlyMove();
    } else if (sprite && freePlace) {
        sprite->SetSortingLayerID(freePlace->SortingLayerID());
        sprite->SetSortingOrder(freePlace->SortingOrder());
    }
}

void SearchedIngredient::ResetSearchedObect() {
    // The flight ends first: left running, it would go on moving the object under its pool parent,
    // and its completion would start another loop.
    Extensions::Extensions::KillIfPlaying(path, false);
    GetTransform()->SetParent(_startParentObject.Get(), false);
    GetTransform()->SetLocalPosition({0, 0, 0});
    ResetName(GetGameObject());
    if (engine::SpriteRenderer* place = _currentIngredientPlace.Get()) ResetName(place->GetGameObject());
    if (EndLessEnemyFieldController* field = _fieldController.Get()) {
        field->IngrediensPool().emplace_back(GetGameObject());
        Erase(field->IngredientsOnField(), GetGameObject());
    }
    if (EnemyFieldPart* part = _currentFieldPart.Get()) Erase(part->IngredientsOnPart(), this);
    _currentIngredientPlace.Reset();
    _currentFieldPart.Reset();
}

void SearchedIngredient::ResetName(engine::GameObject* object) {
    if (!object) return;
    const std::string& name = object->Name();
    static const size_t kMarkLength = std::char_traits<char>::length(kEmployed);
    // Cuts the mark's length off the end wherever the mark was found, so the mark has to be the
    // suffix. "Leafemployed" has 12 characters and the mark 8, so the first 4 remain: "Leaf".
    if (name.find(kEmployed) != std::string::npos) object->SetName(name.substr(0, name.size() - kMarkLength));
}

// ---- the fireflies' flight ----

RandomList<engine::Vector2> SearchedIngredient::GetPossibleFlyPoints() const {
    std::vector<engine::Vector2> points;
    // x takes -1.5, 3.5, 8.5 and 13.5, y takes 3 and 4, which gives eight points in the parent's
    // local space.
    for (float x = -1.5f; x <= 13.5f; x += 5)
        for (float y = 3; y <= 4.2f; y += 1) points.push_back({x, y});
    return RandomList<engine::Vector2>(std::move(points));
}

// The result shrinks as time nears 0.99 and grows again beyond it. The default speed of 1 gives
// 0.01 * 400 = 4, which FlyMove halves to a loop of 2 s; 0.5 gives 196 and so 98 s.
float SearchedIngredient::TimeToSpeed(float time) { return std::abs(0.99f - time) * 400; }

void SearchedIngredient::FlyMove() {
    RandomList<engine::Vector2> bag = GetPossibleFlyPoints();
    const engine::Vector3 here = GetTransform()->LocalPosition();
    lastPoint = {here.x, here.y};
    std::vector<engine::Vector3> waypoints;
    for (int i = 0; i < kFlightPoints; ++i) {
        const engine::Vector2 p = bag.Get();
        waypoints.push_back({p.x, p.y, 0});
    }
    // The first and last of the ten points become the current position, with eight drawn ones
    // between. The loop ends where it began, so the next FlyMove starts without a jump.
    waypoints.front() = waypoints.back() = {lastPoint.x, lastPoint.y, 0};
    path = engine::Tweens::LocalPath(GetTransform(), std::move(waypoints), TimeToSpeed(speed) * 0.5f,
                                     engine::PathType::CatmullRom, engine::PathMode::Sidescroller2D, 10)
               .SetEase(engine::Ease::Linear)
               .SetLink(this)
               .OnUpdate([this] { ChildLookAtController({}); })
               .OnComplete([this] { FlyMove(); });
}

void SearchedIngredient::ChildLookAtController(const engine::Vector3&) {
    engine::Transform* self = GetTransform();
    const engine::Vector3 now = self->LocalPosition();
    if (self->ChildCount() > 0) {
        engine::Transform* child = self->GetChild(0);
        engine::Vector3 scale = child->LocalScale();
        // A positive x scale goes with flying right. Moving from x 3 to 2 with scale 1 flips it to
        // -1; on later frames to the left the sign already agrees and stays. An unchanged x flips
        // nothing.
        if ((_previousPos.x > now.x && scale.x > 0) || (_previousPos.x < now.x && scale.x < 0)) {
            scale.x = -scale.x;
            child->SetLocalScale(scale);
        }
    }
    _previousPos = now;
}

// ---- hints and the touch punch ----

void SearchedIngredient::ShowingHelp() {
    engine::SpriteRenderer* glow = _illuminationSprite.Get();
    engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    if (glow) {
        glow->GetGameObject()->SetActive(true);
        engine::Tweens::Fade(glow, 1.0f, kGlowInSeconds).SetLink(this);
    }
    _isShowingHelp = true;
    // Scale, layer and order are read before the hint changes them: the scale for StopShowingHelp,
    // the other two as copies for the completion callback.
    _stratLocalScale = GetTransform()->LocalScale();
    const int layer = sprite ? sprite->SortingLayerID() : 0;
    const int order = sprite ? sprite->SortingOrder() : 0;
    if (sprite) {
        sprite->SetSortingLayerName(_helpLayerName);
        sprite->SetSortingOrder(kHintOrder);
    }
    if (glow) {
        glow->SetSortingLayerName(_helpLayerName);
        glow->SetSortingOrder(kHintGlowOrder);
    }
    const float c = _coefOfHelpMagnification;
    _helpMagnification = engine::Tweens::PunchScale(GetTransform(), {c, c, c}, _helpScaleDuration, 0, 1)
                             .SetEase(engine::Ease::Linear)
                             .SetLoops(kHintPunches, engine::LoopType::Restart)
                             .SetLink(this)
                             .OnComplete([this, layer, order] {
                                 EndHint(kGlowOutSeconds);
                                 if (engine::SpriteRenderer* s = _spriteRenderer.Get()) {
                                     s->SetSortingLayerID(layer);
                                     s->SetSortingOrder(order);
                                 }
                             });
}

void SearchedIngredient::EndHint(float fadeSeconds) {
    // The glow is switched off only after the fade, or it would vanish at once. The callback asks
    // its Ref again because the glow may be gone by then. The hint flag drops right away, without
    // waiting for the fade.
    if (engine::SpriteRenderer* glow = _illuminationSprite.Get())
        engine::Tweens::Fade(glow, 0.0f, fadeSeconds).SetLink(this).OnComplete([glow = engine::Ref(glow)] {
            if (engine::SpriteRenderer* g = glow.Get()) g->GetGameObject()->SetActive(false);
        });
    _isShowingHelp = false;
}

engine::Tween SearchedIngredient::StopShowingHelp() {
    if (!_isShowingHelp) return engine::Tweens::DelayedCall(0, [] {}).SetLink(this);
    engine::Debug::Log("stop showing");
    EndHint(kGlowStopSeconds);
    // Killed before the scale tween starts, since both write the same scale. A punch cut off
    // midway leaves an in-between scale, from which the object returns to the saved one.
    _helpMagnification.Kill();
    return engine::Tweens::Scale(GetTransform(), _stratLocalScale, kScaleBackSeconds).SetLink(this);
}

engine::Tween SearchedIngredient::OnTouchPunchScale(float punchDuration) {
    // The same strength as a hint's punch, 0.2 on each axis by default, but the hint flag stays
    // untouched.
    const float c = _coefOfHelpMagnification;
    return engine::Tweens::PunchScale(GetTransform(), {c, c, c}, punchDuration, 0, 0).SetLink(this);
}

}  // namespace game
