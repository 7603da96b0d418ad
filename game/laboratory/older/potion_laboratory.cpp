// The older laboratory's creation, start, touch dispatch, finished bottle and end.
#include "game/laboratory/older/potion_laboratory.h"

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/data/enum_info.h"
#include "engine/data/reflect.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"

namespace game {

namespace {

constexpr const char* kWitchFind = "Witch_find";
constexpr const char* kMissingFirst = "kx-72";
constexpr const char* kMissingSecond = "kx-73";
// Looked for as a part of the object's name, so names with something before or after it match as
// well.
constexpr const char* kCoals = "CoalsFromGhostlyFireplace";
constexpr game::Name kTestPotion = game::Name::ElixirForColds;
// The finished bottle.
constexpr float kBottleScale = 1.2f;
constexpr float kBottleSeconds = 0.5f;
// The z part of the punch rotation, so the bottle's picture rocks within the plane of the screen.
constexpr float kBottlePunch = 15.0f;
constexpr float kBottlePunchSeconds = 1.2f;

}  // namespace

void PotionLaboratory::Reflect(engine::FieldVisitor& f) {
    f("_finalElixir", _finalElixir);
    f("_defaultIngridHolder", _defaultIngridHolder);
    f("_specialIngridHolder", _specialIngridHolder);
    f("_defIngridsPosHolder", _defIngridsPosHolder);
    f("_specIngridsPosHolder", _specIngridsPosHolder);
    f("_board", _board);
    f("_knifesHolder", _knifesHolder);
    f("_ingridTutorPos", _ingridTutorPos);
    f("_effectsHolder", _effectsHolder);
    f("_mortanCollider", _mortanCollider);
    f("_grinderCollider", _grinderCollider);
    f("_mortan", _mortan);
    f("_steam", _steam);
    f("_mortartAnimator", _mortartAnimator);
    f("_plompWitch", _plompWitch);
    f("_boilerAnimator", _boilerAnimator);
    f("_pestle", _pestle);
    f("_spriteForTest", _spriteForTest);
    f("_dust", _dust);
    f("_powder", _powder);
    f("_grinderPowder", _grinderPowder);
    f("_progressBar", _progressBar);
    f.Method("UseCurrInstrument", &PotionLaboratory::UseCurrInstrument);
    f.Method("ChoiceMethodOfCooking", &PotionLaboratory::ChoiceMethodOfCooking);
}

// ---- creation and start ----

void PotionLaboratory::InitAwake() {
    instance_ = this;
    _randomEffects.clear();
    if (engine::Transform* holder = _effectsHolder.Get())
        for (engine::Transform* child : holder->Children()) _randomEffects.emplace_back(child->GetGameObject());
    _mainIngridList.clear();
    if (engine::Transform* holder = _specialIngridHolder.Get()) {
        // Depth first, the holder itself first.
        std::vector<engine::Transform*> open{holder};
        // An explicit stack replaces recursion. An inactive object is dropped before its children
        // are pushed, which leaves out its whole branch.
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            engine::GameObject* go = t->GetGameObject();
            if (!go->ActiveInHierarchy()) continue;
            if (go->Name().find("ingrid") != std::string::npos) _mainIngridList.emplace_back(go);
            const auto& children = t->Children();
            // Pushed from last to first so that they are popped from first to last. A holder with
            // children A and B, where A has a child A1, is visited as holder, A, A1, B, and
            // StartTestRecipe relies on this order when it takes the first match.
            for (auto it = children.rbegin(); it != children.rend(); ++it) open.push_back(*it);
        }
    }
    _typeOfCooking = TypeOfCookingPotion::POTION;
}

// There are two ways to start. With an ingredient missing, only the spoken message and the way out
// are set up, and the bar and the recipe stay untouched; otherwise the bar, the recipe and the
// sounds are prepared in that order.
void PotionLaboratory::InitStart() {
    _currMortarTrigger = "Move_mortar_0";
    if (DataBase::Status() == StatusGame::NeedIngridient) {
        StartNeedIngridient();
        return;
    }
    BindProgressBar();
    StartTestRecipe();
    _isScalingItem = true;
    InitSoundsOfIngridName(kCommonVoiceFirst, _defaultIngridHolder.Get());
    InitSoundsOfIngridName(kMainVoiceFirst, _specialIngridHolder.Get());
    // Drawn after StartTestRecipe has prepared the ingredients, because the list's size is the
    // bound: 5 entries give an index from 0 to 4. An empty list has no valid index and gets 0
    // without a draw.
    _firstRand = _defaultIngridList.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_defaultIngridList.size()));
    QLM::AudioController::PlaySound(kBoiling, QLM::StreamGroup::FX, kFxVolume, false);
}

void PotionLaboratory::StartNeedIngridient() {
    if (engine::Animator* witch = _plompWitch.Get()) witch->SetTrigger(kWitchFind);
    // The value PlaySound returns serves as the delay for the next step. If the two lines gave 3
    // and 2 seconds, the map would open after 5.
    _time = QLM::AudioController::PlaySound(kMissingFirst, QLM::StreamGroup::VOICE, 1, false);
    Push(engine::Tweens::DelayedCall(
             _time,
             [this] {
                 _time = QLM::AudioController::PlaySound(kMissingSecond, QLM::StreamGroup::VOICE, 1, false);
                 // Kept in loadScene and not on the stack, so KillDestroyableTweens doesn't cancel
                 // the switch; OnDestroy ends it separately.
                 loadScene = engine::Tweens::DelayedCall(_time, [] { QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1); })
                                 .SetLink(this);
             },
             true)
             .SetLink(this));
}

void PotionLaboratory::BindProgressBar() {
    engine::GameObject* bar = _progressBar.Get();
    // The expected layout is the bar's first child as the cooking bar and that child's second
    // child as the fill. Each count is checked before the child is fetched, and a gap at either
    // level ends as a missing fill.
    engine::Transform* cooking = bar && bar->GetTransform()->ChildCount() > 0 ? bar->GetTransform()->GetChild(0) : nullptr;
    engine::Transform* fill = cooking && cooking->ChildCount() > 1 ? cooking->GetChild(1) : nullptr;
    _cookingBar = cooking;
    _workProgress = fill ? fill->GetComponent<engine::Image>() : nullptr;
    if (!_workProgress) {
        engine::Debug::LogError("PotionLaboratory: the progress bar needs a bar with a fill image as its second child");
        return;
    }
    // A fill was found, so the cooking bar above it exists too and needs no check of its own.
    engine::Vector3 scale = cooking->LocalScale();
    _tempScaleProgress = {scale.x, scale.y};
}

void PotionLaboratory::StartTestRecipe() {
    engine::Transform* final_elixir = _finalElixir.Get();
    if (final_elixir && final_elixir->ChildCount() > 0) {
        // ShowFinalElixir rocks this first child at the end, while the parent around it is what
        // grows.
        _elixir = final_elixir->GetChild(0)->GetGameObject();
        auto* picture = _elixir->GetComponent<engine::SpriteRenderer>();
        // Without a test sprite the picture keeps the one it has from the scene.
        if (picture && _spriteForTest) picture->SetSprite(_spriteForTest->GetSprite());
    } else {
        engine::Debug::LogError("PotionLaboratory: the finished bottle needs its picture as its first child");
    }
    _useSpecialIngrid = true;
    // The first match wins, in the order InitAwake gathered the objects. Destroyed entries are
    // passed over.
    for (const auto& ref : _mainIngridList)
        if (ref && ref->Name().find(kCoals) != std::string::npos) {
            _mainIngridient = ref;
            break;
        }
    if (engine::GameObject* main = _mainIngridient.Get())
        main->SetActive(false);
    else
        engine::Debug::LogError(std::string("PotionLaboratory: no main-ingredient object named after ") + kCoals);
    InitRandIngridContainer(kCommonCount);
    SetActiveAllNeedIngrids();
    DeleteIngridsFromAssortment(kTestPotion);
    // Counted last, so the number reflects what the filling and the removal above have left in the
    // list.
    _countOfUsedIngrid = static_cast<int>(_defaultIngridList.size());
}

// ---- touches ----

void PotionLaboratory::OnTouchDown() {
    engine::Debug::Log("OnTouchDown: " + engine::EnumName(stateOfLaboratory_));
    // Each state hands TakeObject its own follow-up: the ingredient check, the mortar's progress
    // or the grinder's check. Choosing an instrument needs the object alone, and the remaining
    // states ignore the touch.
    switch (stateOfLaboratory_) {
        case PotionLaboratoryState::PUT_INGRID_TO_CONTAINER: TakeObject([this] { CheckIngridientChoice(); }); break;
        case PotionLaboratoryState::TOUCH_TO_MORTAN: TakeObject([this] { AddToProgress(); }); break;
        case PotionLaboratoryState::TOUCH_TO_GRINDER: TakeObject([this] { CheckGrinderChoice(); }); break;
        case PotionLaboratoryState::CHOICE_INSTRUMENT: TakeObject(nullptr); break;
        default: break;
    }
}

void PotionLaboratory::OnTouch() {
    engine::Debug::Log("OnTouch: " + engine::EnumName(stateOfLaboratory_));
    if (stateOfLaboratory_ != PotionLaboratoryState::PUT_INGRID_TO_CONTAINER) return;
    // Dragging stops once the ingredient has arrived, even with the finger still down. The item is
    // moved before its position is checked, so the check works with this frame's place.
    if (_isDragable && !_ingridReached) {
        DragItem();
        CheckIngridPos(_takenObject.Get());
    }
}

void PotionLaboratory::OnTouchUp() {
    engine::Debug::Log("OnTouchUp: " + engine::EnumName(stateOfLaboratory_));
    // Mirrors OnTouchDown, state by state: letting go sends an ingredient back or lets the
    // grinder's progress drop, while the mortar and the instruments are just released.
    switch (stateOfLaboratory_) {
        case PotionLaboratoryState::PUT_INGRID_TO_CONTAINER: ReleseObject([this] { MoveIngridBack(); }); break;
        case PotionLaboratoryState::TOUCH_TO_MORTAN:
        case PotionLaboratoryState::CHOICE_INSTRUMENT: ReleseObject(nullptr); break;
        case PotionLaboratoryState::TOUCH_TO_GRINDER: ReleseObject([this] { StartCoroutine(DropProgress()); }); break;
        default: break;
    }
}

// ---- the finished bottle and the end ----

void PotionLaboratory::ShowFinalElixir() {
    // The bottle grows for 0.5 s, then its picture rocks for 1.2 s, and the scene changes after
    // 1.7 s. A missing bottle or picture skips its part and still reaches SwitchToHoldingScene, so
    // the player isn't left on a finished potion.
    engine::Transform* bottle = _finalElixir.Get();
    if (!bottle) {
        engine::Debug::LogError("PotionLaboratory: no finished bottle to show");
        SwitchToHoldingScene();
        return;
    }
    bottle->GetGameObject()->SetActive(true);
    engine::Tweens::Scale(bottle, engine::Vector3(kBottleScale, kBottleScale, 0), kBottleSeconds)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(this)
        .OnComplete([this] {
            engine::GameObject* picture = _elixir.Get();
            if (!picture) {
                SwitchToHoldingScene();
                return;
            }
            engine::Tweens::PunchRotation(picture->GetTransform(), engine::Vector3(0, 0, kBottlePunch),
                                          kBottlePunchSeconds, 10, 1)
                .SetEase(engine::Ease::Linear)
                .SetLink(this)
                .OnComplete([this] { SwitchToHoldingScene(); });
        });
}

void PotionLaboratory::SwitchToHoldingScene() {
    // The target is the scene this object lives in, so the laboratory opens anew; the fixed name
    // serves only when the object belongs to no scene.
    engine::Scene* scene = GetGameObject()->GetScene();
    QLM::SceneLoader::SwitchToScene(scene ? scene->Name() : std::string("PotionLaboratory"), -1);
}

void PotionLaboratory::OnDestroy() {
    // Written however the laboratory ends, so whoever reads the status next finds ReturnPotion
    // until it is set again.
    DataBase::SetStatus(StatusGame::ReturnPotion);
    if (_itemHelperTween.IsActive() && _itemHelperTween.IsPlaying()) _itemHelperTween.Kill();
    // The delayed calls on the stack use this object in their callbacks, so they are killed before
    // it goes, the newest first.
    while (!_destroyableTweens.empty()) {
        _destroyableTweens.top().Kill();
        _destroyableTweens.pop();
    }
    // The pending switch to the map is not on the stack and needs its own kill, or it could still
    // fire after another scene was chosen.
    loadScene.Kill();
}

void PotionLaboratory::Push(engine::Tween tween) { _destroyableTweens.push(tween); }

void PotionLaboratory::KillDestroyableTweens() {
    // Every entry leaves the stack, whatever KillIfPlaying does with it, so OnDestroy no longer
    // reaches tweens that were handled here.
    while (!_destroyableTweens.empty()) {
        Extensions::Extensions::KillIfPlaying(_destroyableTweens.top(), false);
        _destroyableTweens.pop();
    }
}

}  // namespace game
