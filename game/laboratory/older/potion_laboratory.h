#pragma once
// The older laboratory: it brews one fixed test potion (ElixirForColds: six common ingredients
// drawn from the scene's shelf, then the coals of the ghostly fireplace). For each common
// ingredient a scene control chooses the way into the vat: straight in, through the mortar (tap
// it until its bar is full), through the coffee grinder (hold it until its bar is full) or over
// the slicing board (cut it with a swipe, SlicerController). The vat reacts to every addition,
// every second time with a creature effect. When all are in, the bottle bounces in and the scene
// holding the controller loads again. With the status NeedIngridient the heroine only says so
// and the game goes to "Map". Every destruction of the controller writes ReturnPotion.
//
// The start, the touch dispatch and the finished bottle are in potion_laboratory.cpp; the
// ingredients, the vat and the hints in potion_laboratory_ingridients.cpp; the instruments in
// potion_laboratory_instruments.cpp.
//
// Ways are chosen so that no ingredient is lost: a choice makes a new common ingredient current
// only when none is, or the current one has reached its drop point (none left: it stays); a
// choice while an ingredient is in an instrument's work, or of an instrument that has worked this
// visit, is logged and ignored. Every tween and delayed call is linked to the controller.
#include <functional>
#include <map>
#include <stack>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/data/name.h"
#include "game/data/type_of_cooking_potion.h"
#include "game/laboratory/a_base_controller.h"
#include "game/laboratory/effects.h"
#include "game/laboratory/potion_laboratory_state.h"

namespace game {

class PotionLaboratory : public ABaseController {
public:
    static constexpr float kDropRadius = 1.2f;
    static constexpr int kCommonCount = 6;
    static constexpr int kCommonVoiceFirst = 78;
    static constexpr int kMainVoiceFirst = 96;
    static constexpr float kHintDelay = 3.5f;
    static constexpr float kBubbleDelay = 1.2f;
    static constexpr float kMortarDone = 0.95f;
    static constexpr float kMortarPerPress = 8.5f;  // times the frame's delta time
    static constexpr float kMortarDrainPerFrame = 0.005f;
    static constexpr float kGrinderPerSecond = 0.5f;
    static constexpr float kBoardOpenDelay = 1.2f;

    // The controller of the loaded scene; none once it is destroyed.
    static PotionLaboratory* Instance() { return instance_.Get(); }

    void Reflect(engine::FieldVisitor& f) override;
    void OnDestroy() override;

    PotionLaboratoryState stateOfLaboratory() const { return stateOfLaboratory_; }
    void setStateOfLaboratory(PotionLaboratoryState state) { stateOfLaboratory_ = state; }
    std::stack<engine::Tween>& destroyableTweens() { return _destroyableTweens; }

    // ---- the ways (bound in the scene) ----
    // "mortar", "coffee_grinder", "slicer"; anything else is the vat.
    void UseCurrInstrument(std::string nameOFInstrument);
    // The current way again (the mortar while it is chosen, else the vat).
    void ChoiceMethodOfCooking();

    // ---- ingredients, vat and hints ----
    void InitRandIngridContainer(int randomCount);
    void SetActiveAllNeedIngrids();
    void DeleteIngridsFromAssortment(game::Name nameOfPotion);
    void InitSoundsOfIngridName(int index, engine::Transform* holder);
    engine::GameObject* SetNextDefaulIngrid(const std::function<void()>& action = {});
    bool GetResultOfChoiseIngrid(const engine::GameObject* ingrid) const;
    void CheckIngridientChoice();
    void CheckIngridPos(engine::GameObject* ingrid);
    void MoveIngridBack();
    void AddSpecialIngridient();
    // Counts an ingredient an instrument has added and prompts the next one.
    void ChoiceNextIngridient();
    void ShowSelectedItemTutorial(engine::GameObject* item);
    void KillHelperTween();
    void IngridTutorial();
    void ShowIngridTutorial(engine::Sprite* sprite);
    void DisableIngridTutor();
    // The vat's reaction to an addition.
    void SetBoilEffect();
    void PlayCurrentFx(Effects effect);
    static bool PlaySteam(Effects effect);
    engine::GameObject* FindEffectInHolder(Effects effect) const;
    static void ChangeLayerByChildCount(engine::GameObject* ingrid, int multy, int single);

    // ---- instruments ----
    void ManageMortan();
    void ShowSimpleTutorial();
    void ManageGrinder();
    void ManageBoard();
    void AddToProgress();
    engine::Routine DecreaseProgress();
    void AddIngridientToBoiler();
    void SetRandomColorOfParticle();
    void ActiveGrinder();
    void CheckGrinderChoice();
    engine::Routine AddToProgressGrinder();
    engine::Routine DropProgress();
    void AddIngridientFromGrinder();

    void ShowFinalElixir();

    // ---- read by tests and tools ----
    engine::GameObject* CurrDefaultIngrid() const { return _currDefaultIngrid.Get(); }
    engine::GameObject* MainIngridient() const { return _mainIngridient.Get(); }
    std::vector<engine::GameObject*> DefaultIngridList() const;
    int CountOfUsedIngrid() const { return _countOfUsedIngrid; }
    void SetCountOfUsedIngrid(int count) { _countOfUsedIngrid = count; }
    engine::Vector2 ChekingPos() const { return _chekingPos; }
    float EffectTime() const { return _time; }
    bool FirstEffect() const { return _firstEffect; }
    const std::map<std::string, std::string>& SoundsOfName() const { return _soundsOfName; }
    engine::Tween ItemHelperTween() const { return _itemHelperTween; }
    float WorkProgress() const;
    void SetWorkProgress(float amount);
    TypeOfCookingPotion TypeOfCooking() const { return _typeOfCooking; }

    // ---- scene references ----
    engine::Ref<engine::Transform> _finalElixir;
    engine::Ref<engine::Transform> _defaultIngridHolder;
    engine::Ref<engine::Transform> _specialIngridHolder;
    engine::Ref<engine::Transform> _defIngridsPosHolder;
    engine::Ref<engine::Transform> _specIngridsPosHolder;
    engine::Ref<engine::Transform> _board;
    engine::Ref<engine::Transform> _knifesHolder;
    engine::Ref<engine::Transform> _ingridTutorPos;
    engine::Ref<engine::Transform> _effectsHolder;
    engine::Ref<engine::Collider2D> _mortanCollider;
    engine::Ref<engine::Collider2D> _grinderCollider;
    engine::Ref<engine::GameObject> _mortan;
    engine::Ref<engine::Animator> _steam;
    engine::Ref<engine::Animator> _mortartAnimator;
    engine::Ref<engine::Animator> _plompWitch;
    engine::Ref<engine::Animator> _boilerAnimator;
    engine::Ref<engine::SpriteRenderer> _pestle;
    engine::Ref<engine::SpriteRenderer> _spriteForTest;
    engine::Ref<engine::ParticleSystem> _dust;
    engine::Ref<engine::ParticleSystem> _powder;
    engine::Ref<engine::ParticleSystem> _grinderPowder;
    engine::Ref<engine::GameObject> _progressBar;

protected:
    void InitAwake() override;
    void InitStart() override;
    void SUpdate() override {}
    void OnTouchDown() override;
    void OnTouch() override;
    void OnTouchUp() override;

private:
    enum class Way { Vat, Mortar, Grinder, Board };

    // Shared by the three source files.
    static constexpr const char* kBoiling = "boiling";
    static constexpr const char* kWitchMix = "Witch_mix";
    static constexpr float kFxVolume = 0.7f;

    // Start.
    void StartNeedIngridient();
    void StartTestRecipe();
    void BindProgressBar();
    // Ingredients.
    void IngridArrived(engine::GameObject* ingrid);
    void PlayNameOf(const engine::GameObject* ingrid);
    static engine::Sprite* SpriteOf(const engine::GameObject* ingrid);
    engine::Vector2 VatDropPoint() const;
    // The main-ingredient prompt when it is there, else the finished bottle.
    void PromptMainOrFinish();
    void KillDestroyableTweens();
    void Push(engine::Tween tween);
    // Ways.
    bool RefuseWay(Way way, const std::string& name);
    bool NeedsNewIngrid() const;
    // The ingredient a way works on: a new current one when NeedsNewIngrid, else the current.
    engine::GameObject* IngridForWay(const std::function<void()>& onNew = {});
    void ChooseVat();
    void ShowMortarBar();
    // The end of the mortar's pour: the ingredient counts and the next one is prompted.
    void FinishPour();
    void MoveBar(engine::Vector3 to);
    void SetBarShown(bool shown);
    engine::Transform* GrinderTransform() const;
    engine::Transform* GrinderCap() const;
    void SwitchToHoldingScene();

    static inline engine::Ref<PotionLaboratory> instance_;

    // Scene-bound parts found at start.
    engine::Ref<engine::Transform> _cookingBar;
    engine::Ref<engine::Image> _workProgress;

    PotionLaboratoryState stateOfLaboratory_ = PotionLaboratoryState::PUT_INGRID_TO_CONTAINER;
    TypeOfCookingPotion _typeOfCooking = TypeOfCookingPotion::POTION;
    std::vector<engine::Ref<engine::GameObject>> _mainIngridList;
    std::vector<engine::Ref<engine::GameObject>> _defaultIngridList;
    std::vector<engine::Ref<engine::GameObject>> _randomEffects;
    engine::Ref<engine::GameObject> _currDefaultIngrid;
    engine::Ref<engine::GameObject> _mainIngridient;
    engine::Ref<engine::GameObject> _elixir;
    int _countOfUsedIngrid = 0;
    int _firstRand = 0;
    engine::Vector2 _chekingPos;
    engine::Vector2 _startScale;
    engine::Vector2 _tempScaleProgress;
    float _time = 0;
    std::map<std::string, std::string> _soundsOfName;
    std::stack<engine::Tween> _destroyableTweens;
    engine::Tween _itemHelperTween;
    engine::Tween loadScene;
    std::string _currMortarTrigger = "Move_mortar_0";
    bool _useMortar = false;
    bool _useGrinder = false;
    bool _useBoard = false;
    bool _alreadeUseBoard = false;
    bool _alreadeUseGrinder = false;
    bool _useInstrument = false;
    bool _useSpecialIngrid = false;
    bool _isScalingItem = false;
    bool _setFirstIngrid = false;
    bool _firstIngridIsAdded = false;
    bool _ingridReached = false;
    bool _checkOnce = false;
    bool _firstEffect = false;
    bool _startDecreaseProgress = false;

    // What keeps the ways from losing an ingredient.
    bool current_reached_ = false;   // the current common ingredient reached its drop point
    bool instrument_busy_ = false;   // an ingredient is in an instrument's work
    bool mortar_used_ = false;
    bool grinder_used_ = false;
    bool board_used_ = false;
    bool grinder_full_ = false;      // the grinder's bar passed the mark; further presses do nothing
};

}  // namespace game
