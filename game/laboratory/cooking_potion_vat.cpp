// The cooking controller's touches, the drag into the vat, the creature effects, the step after
// each ingredient and the scene's end.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"
#include "game/laboratory/cooking_potion_controller.h"
#include "game/laboratory/plompi_controller.h"
#include "game/laboratory/spell_book_controller.h"
#include "game/laboratory/thermometer_controller.h"

namespace game {

namespace {

constexpr const char* kBookLine = "kx-137";

// Tests the object's name, not its sprite. These parts are dragged like ingredients but need not
// name an item in the data base.
bool IsPart(const std::string& name) { return name == "Color(clone)" || name == "Shape(clone)"; }

}  // namespace

// ---- touches by state ----

void CookingPotionController::OnTouchDown() {
    // States not listed ignore the touch, so setting _state to NONE is how the other methods lock
    // input during moves and effects.
    switch (_state) {
        case PotionLaboratoryState::TOUCH_TO_DRAGON: TakeObject([this] { DragonUseFire(nullptr); }); break;
        case PotionLaboratoryState::PUT_INGRID_TO_VAT: TakeObject([this] { CheckTouchToIngrid(); }); break;
        default: break;
    }
}

void CookingPotionController::OnTouch() {
    // _ingridReached stays true from a landing or a return until CheckTouchToIngrid accepts a new
    // touch, and no object is dragged in the meantime.
    if (_state != PotionLaboratoryState::PUT_INGRID_TO_VAT || _ingridReached) return;
    DragItem();
    if (engine::GameObject* held = _takenObject.Get()) CheckIngridReachedTarget(held->GetTransform());
}

void CookingPotionController::OnTouchUp() {
    switch (_state) {
        case PotionLaboratoryState::TOUCH_TO_DRAGON: ReleseObject(nullptr); break;
        case PotionLaboratoryState::PUT_INGRID_TO_VAT: ReleseObject([this] { MoveIngridBack(); }); break;
        default: break;
    }
}

// ---- the drag ----

void CookingPotionController::CheckTouchToIngrid() {
    engine::GameObject* held = _takenObject.Get();
    if (!held) return;
    const std::string sprite = SpriteName(held->GetTransform());
    if (sprite.empty() || sprite != SpriteName(_currIngrid.Get())) return;
    if (_finger) _finger->Stop();
    Extensions::Extensions::KillIfPlaying(_hintTween, false);
    _ingridReached = false;
}

void CookingPotionController::CheckIngridReachedTarget(engine::Transform* ingridient) {
    engine::Transform* vat = _vatTransf.Get();
    if (!ingridient || !vat) return;
    const engine::Vector3 a = ingridient->Position();
    const engine::Vector3 b = vat->Position();
    // Only x and y count, so a difference in depth doesn't matter. Offsets of 3 and 4 give a
    // distance of 5, which lands only if _targetRadius is greater than 5.
    const engine::Vector2 d{a.x - b.x, a.y - b.y};
    if (d.Magnitude() >= _targetRadius) return;

    // The count is already 0 when the special main ingredient is dropped in. Skipping the block
    // then keeps the count from going negative and takes nothing from the stock.
    if (_countOfUsedIngrids != 0) {
        --_countOfUsedIngrids;
        const std::string sprite = SpriteName(ingridient);
        if (std::optional<game::Name> item = engine::EnumParse<game::Name>(sprite))
            DataBase::GetInstance()->Replenish(*item, -1);
        else if (!IsPart(ingridient->GetGameObject()->Name()))
            engine::Debug::LogError("CookingPotionController: \"" + sprite + "\" names no item");
    }
    // Both are set at the moment of landing: the next OnTouch returns early, so one drop can't be
    // counted twice, and OnTouchUp doesn't send the object back.
    _ingridReached = true;
    _state = PotionLaboratoryState::NONE;
    ingridient->GetGameObject()->SetActive(false);
    if (_typeOfCooking == TypeOfCookingPotion::POTION) {
        engine::GameObject* current = _currIngrid ? _currIngrid->GetGameObject() : nullptr;
        // Taken out of the list so that it can't be found there again. With no current ingredient
        // the comparison is against null and removes the empty references.
        std::erase_if(_ingridients, [current](const engine::Ref<engine::GameObject>& g) { return g.Get() == current; });
    }
    if (PlompiController* heroine = _plompiController.Get()) {
        // AfterVat continues the cooking in either branch. Without a heroine a timer of
        // kReactionSeconds takes the place of her reaction, so the sequence doesn't stall.
        heroine->PutIngridToVat(Guarded(&CookingPotionController::AfterVat), std::nullopt, true);
    } else {
        engine::Debug::LogError("CookingPotionController: no heroine at the vat");
        Later(PlompiController::kReactionSeconds, [this] { AfterVat(); });
    }
}

// Slides a released object back to the origin of its parent. After a landing or an earlier return
// only the colour and shape parts still move; an ordinary ingredient moves only while
// _ingridReached is false.
void CookingPotionController::MoveIngridBack() {
    engine::GameObject* held = _takenObject.Get();
    if (!held) return;
    const std::string& name = held->Name();
    const bool acts = _ingridReached ? IsPart(name) : (name == "Ingridient(clone)" || IsPart(name));
    if (!acts) return;
    _state = PotionLaboratoryState::NONE;
    engine::Ref<engine::Collider2D> collider(held->GetComponent<engine::Collider2D>());
    // The collider is off and the state is NONE during the flight, so the object can't be grabbed
    // halfway. Both are restored when the move completes.
    if (collider) collider->SetEnabled(false);
    AddTweenToStack(engine::Tweens::LocalMove(held->GetTransform(), engine::Vector3::Zero, kReturnSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetLink(this)
                        .OnComplete([this, collider] {
                            _ingridReached = true;
                            if (collider) collider->SetEnabled(true);
                            _state = PotionLaboratoryState::PUT_INGRID_TO_VAT;
                        }));
}

// ---- after each ingredient ----

void CookingPotionController::AfterVat() {
    // Comes first because it sets _time, which DragonSlip waits for if the dragon phase follows.
    PlayMagicEffect();
    if (_countOfUsedIngrids == 0) {
        if (_useSpecialIngrid) {
            _useSpecialIngrid = false;
            _currIngrid = _mainIngridient;
            RotateTray();
        } else {
            FinishIngredients();
        }
        return;
    }
    // _useDragon is compared with the ingredients still to come: with a value of 2 and three at
    // the start, the dragons follow the first landing. A value of 0 never gets here, as that count
    // has returned above.
    if (_countOfUsedIngrids == _useDragon && DataBase::GetInstance()->GetDragonParam() == 1) {
        // GrowUpSteam passes values on only while the thermometer allows changes, so this must
        // precede the phase. EndDragonPhase turns it off again.
        if (ThermometerController* thermometer = _thermometer.Get()) thermometer->EnableChangeOfTemperature();
        MoveTrayTo(ScreenLeftX() + kTrayOffX, kReturnSeconds, [this] { StartDragonPhase(); });
        return;
    }
    Later(kNextIngredientDelay, [this] {
        // An accessory takes its second component here, or none if the list is shorter; a potion
        // draws at random.
        if (_typeOfCooking == TypeOfCookingPotion::ACCESSORY)
            _currIngrid = _accessoryComp.size() > 1 && _accessoryComp[1] ? _accessoryComp[1]->GetTransform() : nullptr;
        else
            _currIngrid = RandomIngredient();
        RotateTray();
    });
}

void CookingPotionController::FinishIngredients() {
    if (engine::ParticleSystem* steam = _steamBig.Get()) steam->Stop();
    MoveTrayTo(ScreenLeftX() + kTrayOffX, kReturnSeconds, [this] { HandOverToSpellBook(); });
}

void CookingPotionController::HandOverToSpellBook() {
    _spellBookController =
        SpellBookController::Create(_mainBookTransform.Get(), _titlePageBook.Get(), _pageBook.Get(), _allMagicSymbols,
                                    _symblsTarget.Get(), _fader.Get(), _vatOutline.Get(), _plompiController.Get(),
                                    _nameOfPotion);
    Say(kBookLine);
    _spellBookController->StartCookingPhase();
}

// Shows one random creature for the length of its clip. _time is set on each path, and to 0 when
// nothing can be shown, so DragonSlip never waits for the clip of an earlier effect.
void CookingPotionController::PlayMagicEffect() {
    if (_effects.empty()) {
        _time = 0;
        return;
    }
    const auto& [effect, animatorRef] = _effects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_effects.size())))];
    engine::Animator* animator = animatorRef.Get();
    if (!animator) {
        _time = 0;
        return;
    }
    engine::Ref<engine::GameObject> shown(animator->GetGameObject());
    shown->SetActive(true);
    _time = Extensions::Extensions::GetClipLen(animator, _animNames[effect]);
    Later(_time, [shown] {
        if (engine::GameObject* go = shown.Get()) go->SetActive(false);
    });
}

void CookingPotionController::DestroyAllTween() {
    while (!_destroyableTweens.empty()) {
        // The tween is copied and taken off the list before it is killed, so the loop shrinks with
        // each pass even if the kill changes the list.
        engine::Tween t = _destroyableTweens.back();
        _destroyableTweens.pop_back();
        Extensions::Extensions::KillIfPlaying(t, false);
    }
}

}  // namespace game
