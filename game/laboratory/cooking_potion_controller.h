#pragma once
// The cooking scene "PotionLaboratory". The shop sends the child here with the cooking type and
// the status stored; the controller then takes one of three roads:
//   - NeedIngridient: the missing ingredient's window slides in while the heroine explains, and
//     the game goes to "Map";
//   - ACCESSORY (eye and tattoo elixirs): the colour part, then the shape part, then the spell book;
//   - POTION: the recipe's common ingredients in random order, then its main ingredient, then the
//     spell book; on every second visit a dragon phase comes between two ingredients.
// Each ingredient comes on the rotating tray, is named by the heroine and dragged into the vat
// (stock −1), the vat reacts, a creature shows, and the next step follows. Leaving the scene flips
// "use dragon", whichever road led out, and kills every pending step.
//
// Its setup and tray, the vat and the step sequence, and the dragon phase live in three source
// files. `Instance` is the live controller, none once it is destroyed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/render/page_turning_book.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/data/name.h"
#include "game/data/ordered_table.h"
#include "game/data/type_of_cooking_potion.h"
#include "game/laboratory/a_base_controller.h"
#include "game/laboratory/effects.h"
#include "game/laboratory/magic_symbol.h"
#include "game/laboratory/potion_laboratory_state.h"
#include "game/laboratory/tutorial/finger_tutorial.h"

namespace game {

class FlameController;
class PlompiController;
class SpellBookController;
class ThermometerController;

class CookingPotionController : public ABaseController {
public:
    static constexpr float kTrayOnX = 0.9f;
    static constexpr float kTrayOffX = -4.5f;
    static constexpr float kTrayTilt = 60.0f;
    static constexpr float kTurnSeconds = 0.75f;
    static constexpr float kHintDelay = 3.0f;
    static constexpr float kHintDuration = 0.7f;
    static constexpr float kNextIngredientDelay = 0.5f;
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr int kPoolFirst = 25;  // SkeletonOfFish
    static constexpr int kPoolLast = 40;   // Amanita
    // Dragons.
    static constexpr float kCameraDownY = -4.2f;
    static constexpr float kCameraUpY = -1.0f;
    static constexpr float kCameraDownSeconds = 0.5f;
    static constexpr float kCameraUpSeconds = 0.65f;
    static constexpr float kSteamPeriod = 0.5f;
    static constexpr int kSteamDecay = -3;
    static constexpr int kSteamPerTap = 5;
    static constexpr int kSteamFull = 40;
    static constexpr int kSteamFloor = 2;
    static constexpr float kAwakeSeconds = 4.5f;
    static constexpr float kDragonStagger = 0.75f;
    static constexpr float kReminderDelay = 3.0f;
    static constexpr float kHintSilence = 7.0f;
    static constexpr int kTapHintLoops = 3;

    // The live controller; none when there is none.
    static CookingPotionController* Instance() { return instance_.Get(); }

    // The heroine's clip naming each ingredient, by sprite (or accessory part) name.
    static const OrderedTable<std::string_view, const char*, 33>& IngridsName();
    // The bottle attachment of each potion.
    static const OrderedTable<game::Name, const char*, 24>& PotionsForHand();
    // The item showing each accessory colour.
    static game::Name ColorItem(const engine::Color& color);

    void Reflect(engine::FieldVisitor& f) override;
    void OnDestroy() override;

    PotionLaboratoryState stateOfLaboratory() const { return _state; }
    void setStateOfLaboratory(PotionLaboratoryState state) { _state = state; }

    std::vector<game::Name> GetRandomIngridients();
    // `count` items of the pool Name 25 to 40 (the commons and Amanita), the others taken out at
    // random; the survivors keep their order. All 16 for a count of 16 or more.
    static std::vector<game::Name> PickIngredients(int count, engine::SystemRandom& random);
    engine::Vector3 GetTargetPos();
    void AddTweenToStack(engine::Tween tween);
    // Kills every stacked tween still playing.
    void DestroyAllTween();

    // ---- dragons ----
    void InitDragon();
    void DragonUseFire(const std::function<void()>& initDragon);
    void DragonWakeup();
    void DragonSlip(float delay, std::function<void()> callBack);
    void GrowUpSteam(int count);
    engine::Routine DecreaseSteamParticle(int count);

    // ---- read by tests and tools ----
    TypeOfCookingPotion TypeOfCooking() const { return _typeOfCooking; }
    game::Name NameOfPotion() const { return _nameOfPotion; }
    game::Name MainIngrid() const { return _mainIngrid; }
    bool UseSpecialIngrid() const { return _useSpecialIngrid; }
    int CountOfUsedIngrids() const { return _countOfUsedIngrids; }
    int UseDragon() const { return _useDragon; }
    bool DragonSleep() const { return _dragonSleep; }
    bool SmokeWasGrown() const { return _smokeWasGrown; }
    engine::Transform* CurrIngrid() const { return _currIngrid.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& Ingridients() const { return _ingridients; }
    engine::Transform* MainIngridient() const { return _mainIngridient.Get(); }
    const std::vector<engine::Ref<FlameController>>& Dragons() const { return _dragons; }
    QLM_Tutorials::FingerTutorial* Finger() const { return _finger.get(); }
    SpellBookController* SpellBook() const { return _spellBookController.get(); }
    const std::vector<engine::Tween>& DestroyableTweens() const { return _destroyableTweens; }
    float EffectTime() const { return _time; }
    void SetUseDragon(int value) { _useDragon = value; }
    void SetCountOfUsedIngrids(int value) { _countOfUsedIngrids = value; }

    // ---- scene references ----
    engine::Ref<engine::Transform> _tray;
    engine::Ref<engine::Transform> _spawnIngrids;
    engine::Ref<engine::Transform> _dragonHolder;
    engine::Ref<engine::Transform> _vatTransf;
    engine::Ref<ThermometerController> _thermometer;
    engine::Ref<PlompiController> _plompiController;
    float _targetRadius = 3.5f;
    std::vector<engine::Ref<engine::Animator>> _effectsAnim;
    std::vector<engine::Ref<engine::Transform>> _targetPos;
    engine::Ref<engine::Transform> _mainBookTransform;
    engine::Ref<engine::Transform> _titlePageBook;
    engine::Ref<engine::PageTurningBook> _pageBook;
    std::vector<engine::Ref<MagicSymbol>> _allMagicSymbols;
    engine::Ref<engine::Transform> _symblsTarget;
    engine::Ref<engine::SpriteRenderer> _fader;
    engine::Ref<engine::SpriteRenderer> _vatOutline;
    engine::Ref<engine::ParticleSystem> _steamBig;
    engine::Ref<engine::ParticleSystem> _steamSmall;

protected:
    void InitAwake() override;
    void InitStart() override;
    void SUpdate() override {}
    void OnTouchDown() override;
    void OnTouch() override;
    void OnTouchUp() override;

private:
    using Callback = std::function<void()>;

    // ---- setup and tray ----
    void MissingIngredientExit();
    void SetUpAccessory();
    void SetUpPotion();
    void InitIngridOnBoard();
    void RotateTray();
    void PlayIngridSound();
    void ShowDragHint();
    void MoveTrayTo(float x, float seconds, Callback onArrived);
    // The heroine's line with the language lookup and no extra delay.
    void Say(const std::string& clip, Callback onSpeechEnd = nullptr);
    // The voice-table clip of a sprite or part name; empty (logged) without a row.
    std::string NameClip(const std::string& key) const;
    std::string SpriteName(const engine::Transform* ingredient) const;

    // ---- vat and steps ----
    void CheckTouchToIngrid();
    void CheckIngridReachedTarget(engine::Transform* ingridient);
    void MoveIngridBack();
    void AfterVat();
    void PlayMagicEffect();
    void FinishIngredients();
    void HandOverToSpellBook();

    // ---- dragons ----
    void StartDragonPhase();
    void ShowTapHint();
    void EndDragonPhase();

    // A follow-up that does nothing once this controller is gone.
    Callback Guarded(void (CookingPotionController::*step)());
    Callback Guarded(Callback step);
    // A delayed call tied to this controller, pushed on the stack.
    engine::Tween Later(float seconds, Callback action);
    static float ScreenLeftX();
    engine::Transform* RandomIngredient() const;

    static inline engine::Ref<CookingPotionController> instance_;

    TypeOfCookingPotion _typeOfCooking = TypeOfCookingPotion::POTION;
    PotionLaboratoryState _state = static_cast<PotionLaboratoryState>(0);
    game::Name _nameOfPotion = game::Name::None;
    game::Name _mainIngrid = game::Name::None;
    bool _useSpecialIngrid = true;
    int _countOfUsedIngrids = 0;
    int _useDragon = 0;
    bool _ingridReached = true;
    bool _dragonSleep = true;
    bool _stopDragon = false;
    bool _smokeWasGrown = false;
    bool _firstIngredient = false;
    std::vector<engine::Ref<engine::GameObject>> _ingridients;
    engine::Ref<engine::Transform> _mainIngridient;
    engine::Ref<engine::Transform> _currIngrid;
    std::vector<engine::Ref<engine::GameObject>> _accessoryComp;
    engine::Color _colorOfAccessory = engine::Color::Red;
    std::vector<engine::Ref<engine::Transform>> _trayHolders;
    std::vector<engine::Ref<FlameController>> _dragons;
    std::shared_ptr<QLM_Tutorials::FingerTutorial> _finger;
    engine::Tween _hintTween;
    engine::Tween _reminderTween;
    engine::Tween _dragonTweenSleep;
    std::vector<engine::Tween> _destroyableTweens;
    float _time = 0;
    std::shared_ptr<SpellBookController> _spellBookController;
    std::vector<std::pair<Effects, engine::Ref<engine::Animator>>> _effects;
    std::map<Effects, std::string> _animNames;
};

}  // namespace game
