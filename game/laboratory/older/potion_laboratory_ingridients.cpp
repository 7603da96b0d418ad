// The older laboratory's ingredients: the shelf, the stock, the voice lines, the pick, drag and
// drop of the current ingredient, the prompts, the vat's reactions with their creature effects,
// and the two hints (a pulsing item, a bubble showing the ingredient to use).
#include <algorithm>
#include <cctype>

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/data/enum_info.h"
#include "engine/tween/tweens.h"
#include "game/data/data_base.h"
#include "game/laboratory/older/potion_laboratory.h"
#include "game/laboratory/older/slicer_controller.h"
#include "game/navigation/e_transform.h"

namespace game {

namespace {

// Takes an ingredient from the shelf to the vat or an instrument and runs the prompts and vat
// effects around it. CheckIngridientChoice handles the pick and CheckIngridPos the drop; a hit
// glides the object to _chekingPos, where IngridArrived decides what follows, and MoveIngridBack
// handles a miss. _countOfUsedIngrid counts down: a vat drop lowers it on arrival, the grinder and
// the board later through ChoiceNextIngridient, and zero leads to the main ingredient or the
// bottle. The list has to be drawn before the shelf is laid out, the stock is charged or an
// ingredient is made current.
constexpr const char* kIngrid = "ingrid";
constexpr const char* kAccessory = "accessory";
constexpr const char* kSpecial = "special";
// Compared with the name of the vat animator's current state, so the spelling has to match the
// animator exactly; a changed letter would stop SetBoilEffect from ever getting past its state
// test.
constexpr const char* kBoilChanging = "Boil_with_cahge_color";
constexpr const char* kBoilDefault = "Boil_default";
constexpr const char* kSetDefaultState = "Set_default_state";
constexpr const char* kKnifes = "knifes";
constexpr float kArriveSeconds = 0.5f;
constexpr float kBackSeconds = 0.25f;
constexpr float kFinishDelay = 0.5f;
constexpr float kVatResetDelay = 1.5f;
constexpr float kStarsDelay = 0.5f;
// Counted from the start of the effect, not from the moment the stars appear: shown after 0.5 s
// and hidden at 0.9 s, they are visible for 0.4 s.
constexpr float kStarsTime = 0.9f;
constexpr float kKnifesStop = 1.2f;
constexpr float kKnifesOrderDelay = 0.2f;
constexpr int kKnifesOrder = 60;
// Given to a picked object so that it is drawn over the rest while dragged; MoveIngridBack passes
// the negated value for composed objects when it returns them.
constexpr int kPickedOrder = 100;
constexpr int kHintedOrder = 1;
const engine::Vector3 kHintPunch(0.2f, 0.2f, 0);
constexpr float kHintPunchSeconds = 1;
const engine::Vector2 kVatAbove(0, 1.2f);
const engine::Vector2 kBubbleAbove(0, 1);

// SetBoilEffect draws an index from 0 to 7 with a literal 8, so a trigger added or removed here
// needs that bound changed too.
const char* const kSteamTriggers[] = {"Set_steam_00", "Set_steam_01", "Set_steam_02", "Set_steam_03",
                                      "Set_steam_04", "Set_steam_05", "Set_steam_06", "Set_steam_07"};

// The sound of each creature effect; none for the stars, the freezing and the eye.
struct EffectSound {
    Effects effect;
    const char* sound;
};
constexpr EffectSound kEffectSounds[] = {
    {Effects::EXPLOSION, "explosion"}, {Effects::VORTEX, "vortex"}, {Effects::SKELETON, "skeleton"},
    {Effects::TENTACLES, "tentacles"}, {Effects::HOOF, "hoof"},     {Effects::PAW, "paw"},
    {Effects::FREEZING, nullptr},      {Effects::STARS, nullptr},   {Effects::KNIFES, "knifes"},
    {Effects::EYE, nullptr},
};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

engine::Vector3 At(engine::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

// ---- the shelf and the stock ----

void PotionLaboratory::InitRandIngridContainer(int randomCount) {
    // Draws without repetition: each pick leaves the pool, so no shelf object can be listed twice.
    // With 4 objects on the shelf and 6 wanted, the shortage is logged and the list holds 4.
    // Without a holder the list stays empty.
    _defaultIngridList.clear();
    engine::Transform* holder = _defaultIngridHolder.Get();
    if (!holder) {
        engine::Debug::LogError("PotionLaboratory: no holder of common ingredients");
        return;
    }
    std::vector<engine::GameObject*> pool;
    for (engine::Transform* child : holder->Children()) pool.push_back(child->GetGameObject());
    if (static_cast<int>(pool.size()) < randomCount)
        engine::Debug::LogError("PotionLaboratory: " + std::to_string(randomCount) + " common ingredients wanted, " +
                                std::to_string(pool.size()) + " on the shelf");
    for (int i = 0; i < randomCount && !pool.empty(); ++i) {
        // The upper bound has to be exclusive, since k indexes the pool directly.
        int k = engine::Random::Range(0, static_cast<int>(pool.size()));
        _defaultIngridList.emplace_back(pool[static_cast<size_t>(k)]);
        pool.erase(pool.begin() + k);
    }
}

void PotionLaboratory::SetActiveAllNeedIngrids() {
    // Slot i takes list entry i, so this has to run while the list is still complete;
    // SetNextDefaulIngrid shortens it and would shift the pairing. An entry without a slot is
    // logged and is neither moved nor activated here.
    engine::Transform* slots = _defIngridsPosHolder.Get();
    for (size_t i = 0; i < _defaultIngridList.size(); ++i) {
        engine::GameObject* ingrid = _defaultIngridList[i].Get();
        if (!ingrid) continue;
        if (!slots || static_cast<int>(i) >= slots->ChildCount()) {
            engine::Debug::LogError("PotionLaboratory: no slot " + std::to_string(i) + " for a common ingredient");
            continue;
        }
        ingrid->GetTransform()->SetPosition(slots->GetChild(static_cast<int>(i))->Position());
        ingrid->SetActive(true);
    }
    if (!_useSpecialIngrid) return;
    engine::Transform* main_slots = _specIngridsPosHolder.Get();
    const int slot_count = main_slots ? main_slots->ChildCount() : 0;
    constexpr int kRecipeSlot = 7;
    if (engine::GameObject* main = _mainIngridient.Get()) {
        // Index 7 exists only with at least 8 slots, hence the strict comparison.
        if (slot_count > kRecipeSlot) {
            main->GetTransform()->SetPosition(main_slots->GetChild(kRecipeSlot)->Position());
            main->SetActive(true);
        } else {
            engine::Debug::LogError("PotionLaboratory: no main-ingredient slot 7");
        }
        // Takes the recipe's own object out of the list, otherwise the loop below could move it
        // again from slot 7 to a lower slot.
        std::erase_if(_mainIngridList, [main](const auto& ref) { return ref.Get() == main; });
    }
    // With 8 slots and a main ingredient the bound is 6 and slots 0 to 5 are filled from the list;
    // without one it is 7 and slots 0 to 6 are filled. With no slot holder the bound is negative
    // and the loop does not run, so main_slots is not dereferenced.
    const int bound = _mainIngridient ? slot_count - 2 : slot_count - 1;
    for (int k = 0; k < bound; ++k) {
        if (k >= static_cast<int>(_mainIngridList.size())) {
            engine::Debug::LogError("PotionLaboratory: too few main-ingredient objects for the slots");
            break;
        }
        if (engine::GameObject* other = _mainIngridList[static_cast<size_t>(k)].Get()) {
            other->GetTransform()->SetPosition(main_slots->GetChild(k)->Position());
            other->SetActive(true);
        }
    }
}

void PotionLaboratory::DeleteIngridsFromAssortment(game::Name nameOfPotion) {
    DataBase* db = DataBase::GetInstance();
    // Charges one piece for each ingredient still in the list, so it has to run before
    // SetNextDefaulIngrid removes any; one already taken out would cost nothing.
    for (const auto& ref : _defaultIngridList) {
        if (!ref) continue;
        const std::string& name = ref->Name();
        // The item is the part before the first underscore; a name without an underscore is parsed
        // whole. A name that does not parse is logged and leaves the stock as it is.
        auto item = engine::EnumParse<game::Name>(name.substr(0, name.find('_')));
        if (!item) {
            engine::Debug::LogError("PotionLaboratory: '" + name + "' does not begin with an item's name");
            continue;
        }
        db->Replenish(*item, -1);
    }
    // An exception from the recipe lookup is logged and ends here, so the laboratory goes on with
    // the common ingredients already charged.
    try {
        game::Name main = db->GetRecipeByPotionName(nameOfPotion).GetMain();
        if (main != game::Name::None) db->Replenish(main, -1);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("PotionLaboratory: ") + e.what());
    }
}

void PotionLaboratory::InitSoundsOfIngridName(int index, engine::Transform* holder) {
    if (!holder) return;
    // Voice lines follow the order of the children: with index 78 the third child gets "kx-80".
    // Reordering the shelf therefore changes who is called what, and of two children with the same
    // name the later one's line is kept.
    for (int i = 0; i < holder->ChildCount(); ++i)
        _soundsOfName[holder->GetChild(i)->GetGameObject()->Name()] = "kx-" + std::to_string(index + i);
}

void PotionLaboratory::PlayNameOf(const engine::GameObject* ingrid) {
    if (!ingrid) return;
    // The lookup needs the exact object name registered by InitSoundsOfIngridName; renaming an
    // object after that leaves it without a voice line.
    auto it = _soundsOfName.find(ingrid->Name());
    if (it == _soundsOfName.end()) {
        engine::Debug::LogError("PotionLaboratory: no voice line names '" + ingrid->Name() + "'");
        return;
    }
    QLM::AudioController::PlaySound(it->second, QLM::StreamGroup::VOICE, 1, false);
}

std::vector<engine::GameObject*> PotionLaboratory::DefaultIngridList() const {
    std::vector<engine::GameObject*> out;
    // Entries whose object is gone come out as null, so positions still match the internal list.
    for (const auto& ref : _defaultIngridList) out.push_back(ref.Get());
    return out;
}

// ---- the current ingredient ----

engine::GameObject* PotionLaboratory::SetNextDefaulIngrid(const std::function<void()>& action) {
    // With nothing left to draw the current ingredient stays, and neither action nor the resets
    // below run.
    if (_defaultIngridList.empty()) return _currDefaultIngrid.Get();
    int index = 0;
    if (!_setFirstIngrid) {
        // The first pick uses the prepared index, clamped because the list may be shorter than
        // planned: an index of 5 with 4 entries becomes 3.
        index = std::clamp(_firstRand, 0, static_cast<int>(_defaultIngridList.size()) - 1);
        _setFirstIngrid = true;
    } else {
        index = engine::Random::Range(0, static_cast<int>(_defaultIngridList.size()));
    }
    engine::GameObject* next = _defaultIngridList[static_cast<size_t>(index)].Get();
    _currDefaultIngrid = next;
    // A fresh ingredient has not been dropped yet; CheckIngridPos sets this again once it hits the
    // drop point.
    current_reached_ = false;
    // Runs when the new ingredient is already current but still in the list, so an action that
    // counts the list includes it.
    if (action) action();
    _defaultIngridList.erase(_defaultIngridList.begin() + index);
    if (next) {
        // Remembers the size before the hint starts pulsing, so that a pick can undo a
        // half-finished pulse.
        engine::Vector3 scale = next->GetTransform()->LocalScale();
        _startScale = {scale.x, scale.y};
    }
    return next;
}

bool PotionLaboratory::GetResultOfChoiseIngrid(const engine::GameObject* ingrid) const {
    if (!ingrid) return false;
    const engine::GameObject* current = _currDefaultIngrid.Get();
    // Compares names, not objects, so another object of the same name is accepted as well.
    const bool is_current = current && ingrid->Name() == current->Name();
    // With a main ingredient in the recipe, that one is accepted only once the count is 0. Without
    // one, the current ingredient is accepted only while the count is not 0, so nothing more goes
    // in after the last.
    if (const engine::GameObject* main = _mainIngridient.Get())
        return is_current || (ingrid->Name() == main->Name() && _countOfUsedIngrid == 0);
    return is_current && _countOfUsedIngrid != 0;
}

void PotionLaboratory::CheckIngridientChoice() {
    engine::GameObject* taken = _takenObject.Get();
    // Anything whose name neither contains "ingrid" nor equals "accessory" is left alone and does
    // not become draggable here.
    if (!taken || !(Contains(taken->Name(), kIngrid) || taken->Name() == kAccessory)) return;
    KillDestroyableTweens();
    ChangeLayerByChildCount(taken, kPickedOrder, kPickedOrder);
    if (GetResultOfChoiseIngrid(taken)) {
        // The pulse has to stop before the scale is restored, or its next step would overwrite the
        // restored size.
        KillHelperTween();
        taken->GetTransform()->SetLocalScale({_startScale.x, _startScale.y, 0});
    }
    _isDragable = true;
}

void PotionLaboratory::ChangeLayerByChildCount(engine::GameObject* ingrid, int multy, int single) {
    if (!ingrid) return;
    // An object with no child or one child has only its own renderer changed, to the value of
    // single; from two children on, the whole tree is changed with multy.
    if (ingrid->GetTransform()->ChildCount() < 2) {
        if (auto* renderer = ingrid->GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(single);
        return;
    }
    Extensions::ETransform::ChangeOrderRecursively(ingrid->GetTransform(), multy);
}

void PotionLaboratory::CheckIngridPos(engine::GameObject* ingrid) {
    if (!ingrid) return;
    // The drop counts strictly inside kDropRadius: at a distance of exactly 1.2 it is refused. The
    // distance ignores z.
    engine::Vector3 at = ingrid->GetTransform()->Position();
    if (!(engine::Vector2::Distance({at.x, at.y}, _chekingPos) < kDropRadius) || _checkOnce ||
        !GetResultOfChoiseIngrid(ingrid))
        return;
    // Set before the glide starts, so repeated calls during its half second cannot start a second
    // glide or count the ingredient twice.
    _ingridReached = _checkOnce = true;
    stateOfLaboratory_ = PotionLaboratoryState::NONE;
    _firstIngridIsAdded = true;
    // The main ingredient also passes here but is not the current common one, so it leaves this
    // flag alone.
    if (ingrid == _currDefaultIngrid.Get()) current_reached_ = true;
    // The instrument is marked as used already at the drop, not when its work ends, so it is
    // closed to further choices from this moment. Only one is marked, with the mortar tested
    // first, then the grinder.
    if (_useMortar || _useGrinder || _useBoard) {
        instrument_busy_ = true;
        if (_useMortar)
            mortar_used_ = true;
        else if (_useGrinder)
            grinder_used_ = true;
        else
            board_used_ = true;
    }
    // The handle is checked when the glide ends, as the object may be gone by then; in that case
    // the arrival is skipped.
    engine::Ref<engine::GameObject> moving(ingrid);
    engine::Tweens::Move(ingrid->GetTransform(), At(_chekingPos), kArriveSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this, moving] {
            if (moving) IngridArrived(moving.Get());
        });
}

void PotionLaboratory::IngridArrived(engine::GameObject* ingrid) {
    DisableIngridTutor();
    // Has to be asked before SetBoilEffect, which clears _useInstrument.
    if (!_useInstrument)
        if (engine::Animator* witch = _plompWitch.Get()) witch->SetTrigger(kWitchMix);
    ingrid->SetActive(false);
    // The main ingredient is recognised by "special" in its name. It does not lower the count, and
    // the bottle follows half a second after the vat's reaction.
    if (Contains(ingrid->Name(), kSpecial)) {
        SetBoilEffect();
        Push(engine::Tweens::DelayedCall(kFinishDelay, [this] { ShowFinalElixir(); }).SetLink(this));
        return;
    }
    // Only a direct drop into the vat counts here. With the count at 1, a vat drop brings it to 0
    // and ends the common ingredients, while one sent to the mortar leaves it at 1 and goes on to
    // the bar below.
    if (!_useMortar && !_useGrinder && !_useBoard) {
        SetBoilEffect();
        --_countOfUsedIngrid;
    }
    if (_countOfUsedIngrid == 0) {
        PromptMainOrFinish();
        return;
    }
    // Opens the drop test for the next ingredient. When the count has reached 0 it stays shut
    // until AddSpecialIngridient opens it.
    _checkOnce = _ingridReached = false;
    if (_useMortar) {
        ShowMortarBar();
    } else if (_useGrinder) {
        _useGrinder = false;
        ActiveGrinder();
    } else if (_useBoard) {
        stateOfLaboratory_ = PotionLaboratoryState::NONE;
        if (SlicerController* slicer = SlicerController::Instance())
            slicer->FindAndActiveIngrid(ingrid);
        else
            engine::Debug::LogError("PotionLaboratory: no slicing board in the scene");
        // The board stays the chosen way for 1.2 s after the hand-over. The slicer is looked up
        // again when the delay ends, since it may no longer exist.
        engine::Tweens::DelayedCall(
            kBoardOpenDelay,
            [this] {
                _useBoard = false;
                if (SlicerController* slicer = SlicerController::Instance()) slicer->endOfSlicing = false;
            },
            true)
            .SetLink(this);
    }
}

void PotionLaboratory::PromptMainOrFinish() {
    // Both are needed: with the flag off SetActiveAllNeedIngrids does not lay out the main
    // ingredient, and asking for it would leave nothing to drag.
    if (_mainIngridient && _useSpecialIngrid)
        AddSpecialIngridient();
    else
        ShowFinalElixir();
}

void PotionLaboratory::MoveIngridBack() {
    engine::GameObject* taken = _takenObject.Get();
    if (!taken) return;
    const std::string& name = taken->Name();
    // An object already accepted at the drop point must not be pulled back against its own glide,
    // so only its drawing order changes. An accessory returns in either case.
    if (name != kAccessory && (_ingridReached || !Contains(name, kIngrid))) {
        ChangeLayerByChildCount(taken, 1, 1);
        return;
    }
    _isDragable = false;
    stateOfLaboratory_ = PotionLaboratoryState::NONE;
    // Off during the return, so the object cannot be hit by a touch before it is back in place;
    // switched on again when the move ends.
    if (auto* collider = taken->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    engine::Ref<engine::GameObject> back(taken);
    engine::Tweens::Move(taken->GetTransform(), At(_oldPos), kBackSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([this, back] {
            engine::GameObject* ingrid = back.Get();
            if (ingrid) {
                ChangeLayerByChildCount(ingrid, -kPickedOrder, 0);
                if (auto* collider = ingrid->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
                // The hint was stopped at the pick, so it starts again for an ingredient that is
                // still wanted.
                if (GetResultOfChoiseIngrid(ingrid)) ShowSelectedItemTutorial(ingrid);
            }
            stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
        });
}

void PotionLaboratory::AddSpecialIngridient() {
    // The last common ingredient left both flags set; without this reset CheckIngridPos would
    // refuse the main one.
    _ingridReached = _checkOnce = false;
    engine::GameObject* main = _mainIngridient.Get();
    if (!main) return;
    engine::Vector3 scale = main->GetTransform()->LocalScale();
    _startScale = {scale.x, scale.y};
    ShowSelectedItemTutorial(main);
    ShowIngridTutorial(SpriteOf(main));
    stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
    PlayNameOf(main);
}

engine::Vector2 PotionLaboratory::VatDropPoint() const {
    engine::Animator* vat = _boilerAnimator.Get();
    engine::Transform* parent = vat ? vat->GetTransform()->Parent() : nullptr;
    if (!parent) {
        engine::Debug::LogError("PotionLaboratory: the vat's animator needs a parent placing the vat");
        // Without a parent the old drop point is returned, so the caller's assignment changes
        // nothing.
        return _chekingPos;
    }
    engine::Vector3 at = parent->Position();
    // A vat at (2, -1) gives the drop point (2, 0.2).
    return engine::Vector2(at.x, at.y) + kVatAbove;
}

void PotionLaboratory::ChoiceNextIngridient() {
    // Called when the grinder or the board has added its ingredient.
    instrument_busy_ = false;
    --_countOfUsedIngrid;
    // The point may still be the instrument's, so it is set back to the vat before any prompt
    // places the bubble by it.
    _chekingPos = VatDropPoint();
    if (_countOfUsedIngrid == 0) {
        PromptMainOrFinish();
        return;
    }
    IngridTutorial();
    // Waits for the time stored by the last vat effect. The ingredient is read when the call
    // fires, so one chosen meanwhile is the one named.
    Push(engine::Tweens::DelayedCall(_time, [this] { PlayNameOf(_currDefaultIngrid.Get()); }).SetLink(this));
    ShowSelectedItemTutorial(_currDefaultIngrid.Get());
    IngridTutorial();
    stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
}

// ---- hints ----

void PotionLaboratory::ShowSelectedItemTutorial(engine::GameObject* item) {
    if (!item) return;
    if (_isScalingItem)
        if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(kHintedOrder);
    engine::Ref<engine::Transform> target(item->GetTransform());
    // One handle serves both stages: first the 3.5 s wait, then the endless pulse that replaces
    // it. KillHelperTween can thus stop the hint whether or not the pulse has begun.
    _itemHelperTween = engine::Tweens::DelayedCall(kHintDelay, [this, target] {
                           if (!target) return;
                           _itemHelperTween = engine::Tweens::PunchScale(target.Get(), kHintPunch, kHintPunchSeconds, 0, 0)
                                                  .SetEase(engine::Ease::Linear)
                                                  .SetLoops(-1)
                                                  .SetLink(this);
                       }).SetLink(this);
}

void PotionLaboratory::KillHelperTween() {
    if (_itemHelperTween.IsActive() && _itemHelperTween.IsPlaying()) _itemHelperTween.Kill();
}

engine::Sprite* PotionLaboratory::SpriteOf(const engine::GameObject* ingrid) {
    if (!ingrid) return nullptr;
    engine::Transform* t = ingrid->GetTransform();
    // An object with children is represented by its first child's picture, so the order of the
    // children matters.
    const engine::GameObject* shown = t->ChildCount() == 0 ? ingrid : t->GetChild(0)->GetGameObject();
    auto* renderer = shown->GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->GetSprite() : nullptr;
}

void PotionLaboratory::IngridTutorial() {
    Push(engine::Tweens::DelayedCall(kBubbleDelay, [this] { ShowIngridTutorial(SpriteOf(_currDefaultIngrid.Get())); })
             .SetLink(this));
}

void PotionLaboratory::ShowIngridTutorial(engine::Sprite* sprite) {
    engine::Transform* bubble = _ingridTutorPos.Get();
    if (!bubble || bubble->ChildCount() == 0) {
        engine::Debug::LogError("PotionLaboratory: the hint bubble needs its picture as its first child");
        return;
    }
    // The bubble sits one unit above the drop point, for the vat 2.2 above its parent. While an
    // instrument is in use it stays where it is.
    if (!_useInstrument) bubble->SetPosition(At(_chekingPos + kBubbleAbove));
    engine::GameObject* picture = bubble->GetChild(0)->GetGameObject();
    if (auto* renderer = picture->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
    picture->SetActive(true);
    if (auto* animator = picture->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void PotionLaboratory::DisableIngridTutor() {
    engine::Transform* bubble = _ingridTutorPos.Get();
    if (bubble && bubble->ChildCount() > 0) bubble->GetChild(0)->GetGameObject()->SetActive(false);
}

// ---- the vat ----

void PotionLaboratory::SetBoilEffect() {
    _useInstrument = false;
    // The flag makes the reactions alternate: the first addition changes the boiling and sets it,
    // the second plays a creature effect and clears it. An addition that finds the vat outside the
    // expected state does neither and leaves the flag unset.
    if (_firstEffect) {
        // PlayCurrentFx starts the boiling sound again when the effect ends, so the two belong
        // together.
        QLM::AudioControllerBase::StopSound(kBoiling);
        // The cast needs effect values running from 0 to 9 without gaps; a new effect needs a
        // higher bound here and an entry in kEffectSounds.
        auto effect = static_cast<Effects>(engine::Random::Range(0, 10));
        if (PlaySteam(effect))
            if (engine::Animator* steam = _steam.Get()) steam->SetTrigger(kSteamTriggers[engine::Random::Range(0, 8)]);
        PlayCurrentFx(effect);
        _firstEffect = false;
        return;
    }
    engine::Animator* vat = _boilerAnimator.Get();
    if (!vat || !vat->GetCurrentAnimatorStateInfo(0).IsName(kBoilChanging)) return;
    _firstEffect = true;
    vat->SetTrigger(kBoilDefault);
    engine::Ref<engine::Animator> later(vat);
    Push(engine::Tweens::DelayedCall(kVatResetDelay, [later] {
             if (later) later->SetTrigger(kSetDefaultState);
         }).SetLink(this));
}

bool PotionLaboratory::PlaySteam(Effects effect) {
    return effect != Effects::FREEZING && effect != Effects::EXPLOSION && effect != Effects::VORTEX &&
           effect != Effects::STARS;
}

engine::GameObject* PotionLaboratory::FindEffectInHolder(Effects effect) const {
    // Only the wanted name is lowered, so scene objects need a lower-case first part: EXPLOSION
    // matches "explosion_1" but not "Explosion_1". The first match wins.
    const std::string wanted = Lower(engine::EnumName(effect));
    for (const auto& ref : _randomEffects) {
        if (!ref) continue;
        const std::string& name = ref->Name();
        if (name.substr(0, name.find('_')) == wanted) return ref.Get();
    }
    return nullptr;
}

void PotionLaboratory::PlayCurrentFx(Effects effect) {
    engine::Ref<engine::GameObject> fx(FindEffectInHolder(effect));
    // A missing object is only logged; the sound and the timing still run, so the boiling sound
    // comes back.
    if (!fx) engine::Debug::LogError("PotionLaboratory: no effect object for " + engine::EnumName(effect));
    auto show = [fx] {
        if (fx) fx->SetActive(true);
    };
    const char* sound = nullptr;
    for (const EffectSound& e : kEffectSounds)
        if (e.effect == effect) sound = e.sound;
    if (effect == Effects::STARS) {
        if (engine::Animator* vat = _boilerAnimator.Get()) vat->SetTrigger(kSetDefaultState);
        Push(engine::Tweens::DelayedCall(kStarsDelay, show).SetLink(this));
        _time = kStarsTime;
    } else {
        show();
        // The value returned by PlaySound becomes the time on show, so it has to be stored before
        // the hiding call at the end reads it.
        if (sound) _time = QLM::AudioController::PlaySound(sound, QLM::StreamGroup::FX, kFxVolume, false);
        if (effect == Effects::KNIFES) {
            Push(engine::Tweens::DelayedCall(kKnifesStop, [] { QLM::AudioControllerBase::StopSound(kKnifes); })
                     .SetLink(this));
            Push(engine::Tweens::DelayedCall(kKnifesOrderDelay, [this] {
                     engine::Transform* holder = _knifesHolder.Get();
                     if (!holder) return;
                     for (auto* renderer : holder->GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
                         if (renderer->GetTransform() != holder) renderer->SetSortingOrder(kKnifesOrder);
                 }).SetLink(this));
        }
    }
    Push(engine::Tweens::DelayedCall(_time, [fx] {
             if (fx) fx->SetActive(false);
             QLM::AudioController::PlaySound(kBoiling, QLM::StreamGroup::FX, kFxVolume, false);
         }).SetLink(this));
}

}  // namespace game
