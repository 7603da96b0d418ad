// The cooking controller's creation, first frame, ingredient choice and the rotating tray.
#include "game/laboratory/cooking_potion_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/data/instantiate.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/data_base.h"
#include "game/laboratory/flame_controller.h"
#include "game/laboratory/laboratory_random.h"
#include "game/laboratory/need_ingridient_indicator.h"
#include "game/laboratory/plompi_controller.h"
#include "game/laboratory/spell_book_controller.h"
#include "game/laboratory/thermometer_controller.h"
#include "game/laboratory/tutorial/drag_n_drop.h"
#include "game/laboratory/tutorial/finger_manager.h"

namespace game {

namespace {

using N = game::Name;
using QLM::AudioController;
using QLM::StreamGroup;

// Keys are sprite names, except "Shape(clone)" and "Color(clone)", which are the object names of
// the two accessory parts. A new ingredient whose sprite name has no row here is logged by
// `NameClip` and gets an empty clip name.
constexpr OrderedTable<std::string_view, const char*, 33> kIngridsName{{
    {"SkeletonOfFish", "kx-78"},
    {"DriedBatWing", "kx-79"},
    {"DeathCap", "kx-80"},
    {"EggQuail", "kx-81"},
    {"FeatherFeather", "kx-82"},
    {"ClawOfMonster", "kx-83"},
    {"ThistleThorns", "kx-84"},
    {"Wolfberry", "kx-85"},
    {"DriedSpider", "kx-87"},
    {"Toad", "kx-88"},
    {"Web", "kx-89"},
    {"AnAcornOf1000Oak", "kx-90"},
    {"CemeteryFireflies", "kx-91"},
    {"SwampLeech", "kx-92"},
    {"SeedsOfEvilPumpkin", "kx-93"},
    {"Shape(clone)", "kx-94"},
    {"Color(clone)", "kx-95"},
    {"Amanita", "kx-96"},
    {"TheRavensEgg", "kx-97"},
    {"PricklyPear", "kx-98"},
    {"HoneyOfWildBees", "kx-99"},
    {"CharredBone", "kx-100"},
    {"WingsOfDragonfly", "kx-101"},
    {"OwlsEgg", "kx-102"},
    {"WoolOfTheBeast", "kx-103"},
    {"ScalesOfTheGoldenDragon", "kx-104"},
    {"EarthFromTheGrave", "kx-105"},
    {"CoalsFromGhostlyFireplace", "kx-106"},
    {"NonRadiatingIce", "kx-107"},
    {"ForestWater", "kx-108"},
    {"FrozenLightning", "kx-109"},
    {"Protoplasm", "kx-110"},
    {"BileOfTheDragon", "kx-111"},
}};

// Both the potion and the accessory setup look the bottle up here to fill the heroine's
// `potionInHandName`. A potion without a row is logged and leaves that name empty, and the scene
// goes on.
constexpr OrderedTable<N, const char*, 24> kPotionsForHand{{
    {N::ElixirForColds, "21"},
    {N::ElixirAntipyretic, "19"},
    {N::LevitationPotion, "28"},
    {N::PotionOfTheFirefly, "27"},
    {N::ElixirOfLifeForce, "23"},
    {N::ElixirYouth, "22"},
    {N::ElixirOfHairGrowth, "14"},
    {N::ElixirTheEye, "8"},
    {N::ElixirOfTheTattoo, "10"},
    {N::ElixirOfTheLips, "11"},
    {N::ElixirOfTheMustache, "5"},
    {N::ElixirOfTheBeard, "15"},
    {N::EssenceOfColor, "13"},
    {N::PotionOfTheDragonsBreath, "25"},
    {N::Electra, "26"},
    {N::TransformationsDressings, "24"},
    {N::ElixirSuperMagic, "20"},
    {N::GhostPotion, "17"},
    {N::FairyPotion, "18"},
    {N::Elementalarth, "12"},
    {N::ElementalOfFire, "7"},
    {N::ElementalOfIce, "6"},
    {N::ElementalWater, "16"},
    {N::ElementalOfElectricDischarge, "9"},
}};

struct ColorEntry {
    engine::Color color;
    N item;
};
// Matched with `==` on the whole colour, alpha included, so a shade that is merely close to one of
// these finds no item.
constexpr ColorEntry kColorDictionary[] = {
    {engine::Color(1, 0, 0, 1), N::COLOR_RED},   {engine::Color(0, 0, 1, 1), N::COLOR_BLUE},
    {engine::Color(0, 1, 0, 1), N::COLOR_GREEN}, {engine::Color(0, 0, 0, 1), N::COLOR_BLACK},
    {engine::Color(1, 0, 1, 1), N::COLOR_PINK},
};

// The creature effects in insertion order, with their clips.
struct EffectEntry {
    Effects effect;
    const char* clip;
};
// The order is tied to the scene: entry i belongs to the animator at index i of `_effectsAnim`.
// Reordering one without the other pairs creatures with the wrong clips.
constexpr EffectEntry kEffects[] = {
    {Effects::TENTACLES, "tentacles_move"}, {Effects::KNIFES, "knifes_move"},
    {Effects::HOOF, "hoof_move"},           {Effects::PAW, "paw_move_fast"},
    {Effects::EYE, "eye_watch"},            {Effects::SKELETON, "skeleton_hand_move_0"},
};

constexpr const char* kIngredientName = "Ingridient(clone)";
// Serves both as the part's object name and as its key in `kIngridsName`, so the two must stay
// equal; the same goes for the shape part below.
constexpr const char* kColorPart = "Color(clone)";
constexpr const char* kShapePart = "Shape(clone)";
constexpr const char* kNearLayer = "NearLayer";
constexpr const char* kIntroLine = "kx-76";
constexpr float kIndicatorSlide = 7.0f;
constexpr float kIndicatorSeconds = 2.0f;
constexpr float kIndicatorPause = 1.5f;

// Uniform size of an ingredient on the tray. The caller mirrors y, so the pumpkin seeds end up
// with the local scale (1.3, -1.3, 0).
float ScaleOf(N item) {
    if (item == N::SeedsOfEvilPumpkin) return 1.3f;
    if (item == N::CemeteryFireflies) return 0.9f;
    return 0.5f;
}

}  // namespace

const OrderedTable<std::string_view, const char*, 33>& CookingPotionController::IngridsName() { return kIngridsName; }

const OrderedTable<game::Name, const char*, 24>& CookingPotionController::PotionsForHand() { return kPotionsForHand; }

// Scans the table and returns the first match: (1, 0, 1, 1) gives COLOR_PINK, while a colour
// outside the table gives None, which `SetUpAccessory` replaces with red.
game::Name CookingPotionController::ColorItem(const engine::Color& color) {
    for (const ColorEntry& e : kColorDictionary)
        if (e.color == color) return e.item;
    return N::None;
}

// Hands the visitor the scene references and `_targetRadius`, the one plain number among them.
// Runtime state such as `_state` or `_useDragon` is not offered.
void CookingPotionController::Reflect(engine::FieldVisitor& f) {
    f("_tray", _tray);
    f("_spawnIngrids", _spawnIngrids);
    f("_dragonHolder", _dragonHolder);
    f("_vatTransf", _vatTransf);
    f("_thermometer", _thermometer);
    f("_plompiController", _plompiController);
    f("_targetRadius", _targetRadius);
    f("_effectsAnim", _effectsAnim);
    f("_targetPos", _targetPos);
    f("_mainBookTransform", _mainBookTransform);
    f("_titlePageBook", _titlePageBook);
    f("_pageBook", _pageBook);
    f("_allMagicSymbols", _allMagicSymbols);
    f("_symblsTarget", _symblsTarget);
    f("_fader", _fader);
    f("_vatOutline", _vatOutline);
    f("_steamBig", _steamBig);
    f("_steamSmall", _steamSmall);
}

// ---- small helpers ----

CookingPotionController::Callback CookingPotionController::Guarded(Callback step) {
    // The lambda holds a reference that can be tested instead of a bare `this`, because the step
    // may be called after the scene has been left. An empty step is accepted and does nothing.
    engine::Ref<CookingPotionController> self(this);
    return [self, step = std::move(step)] {
        if (self && step) step();
    };
}

CookingPotionController::Callback CookingPotionController::Guarded(void (CookingPotionController::*step)()) {
    engine::Ref<CookingPotionController> self(this);
    return [self, step] {
        // The controller is looked up when the step runs, not when it is wrapped, so one destroyed
        // in between is simply skipped.
        if (CookingPotionController* c = self.Get()) (c->*step)();
    };
}

// The call is both linked to this object and put on the stack, so it ends with the controller or
// earlier through `DestroyAllTween`. The returned handle lets a caller cancel this one call, which
// is why `RotateTray` keeps it in `_hintTween`.
engine::Tween CookingPotionController::Later(float seconds, Callback action) {
    engine::Tween t = engine::Tweens::DelayedCall(seconds, std::move(action)).SetLink(this);
    AddTweenToStack(t);
    return t;
}

void CookingPotionController::AddTweenToStack(engine::Tween tween) {
    // Finished tweens are dropped on each addition, so the list does not grow with the length of
    // the visit. This runs before the push, so the new tween itself is not tested.
    std::erase_if(_destroyableTweens, [](const engine::Tween& t) { return !t.IsActive(); });
    _destroyableTweens.push_back(tween);
}

// Viewport x 0 is the left edge of the view, so the tray's stops are offsets from it: with the
// edge at -8, `kTrayOnX` puts the tray at -7.1. Without a main camera the offsets count from world
// x 0.
float CookingPotionController::ScreenLeftX() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ViewportToWorldPoint({0, 0, 10}).x : 0.0f;
}

// Draws from the stock without removing the pick. An empty stock or a destroyed object gives null,
// which `RotateTray` takes as the end of the ingredients.
engine::Transform* CookingPotionController::RandomIngredient() const {
    if (_ingridients.empty()) return nullptr;
    const auto& pick = _ingridients[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_ingridients.size())))];
    return pick ? pick->GetTransform() : nullptr;
}

void CookingPotionController::Say(const std::string& clip, Callback onSpeechEnd) {
    PlompiController* heroine = _plompiController.Get();
    // A missing heroine must not stall the scene: later steps hang on the end of her speech, so
    // the follow-up still runs after the length of a silent line.
    if (!heroine) {
        engine::Debug::LogError("CookingPotionController: no heroine to say " + clip);
        if (onSpeechEnd) Later(PlompiController::kSilentLine, std::move(onSpeechEnd));
        return;
    }
    heroine->Speak(clip, 0, onSpeechEnd ? Guarded(std::move(onSpeechEnd)) : Callback(), true);
}

std::string CookingPotionController::NameClip(const std::string& key) const {
    // `Find` gives a pointer to the value or null, hence the double pointer.
    if (const char* const* clip = kIngridsName.Find(key)) return *clip;
    engine::Debug::LogError("CookingPotionController: no voice line for \"" + key + "\"");
    return {};
}

// The potion ingredients share one object name, so the sprite's name is what tells them apart. It
// serves as the key of the voice table and, for the main ingredient, is parsed back into an item.
std::string CookingPotionController::SpriteName(const engine::Transform* ingredient) const {
    const auto* renderer = ingredient ? ingredient->GetGameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    const engine::Sprite* sprite = renderer ? renderer->GetSprite() : nullptr;
    return sprite ? sprite->Name() : std::string();
}

void CookingPotionController::MoveTrayTo(float x, float seconds, Callback onArrived) {
    engine::Transform* tray = _tray.Get();
    if (!tray) {
        engine::Debug::LogError("CookingPotionController: no tray");
        // The arrival step runs even without a tray. After `InitStart` this leads to `RotateTray`,
        // which logs the fault and moves on to `FinishIngredients` instead of waiting for a tween
        // that was not made.
        if (onArrived) Later(0, std::move(onArrived));
        return;
    }
    engine::Tween move = engine::Tweens::MoveX(tray, x, seconds).SetEase(engine::Ease::Linear).SetLink(this);
    if (onArrived) move.OnComplete(std::move(onArrived));
    AddTweenToStack(move);
}

// ---- creation ----

void CookingPotionController::InitAwake() {
    instance_ = this;
    if (PlompiController* heroine = _plompiController.Get())
        heroine->SetAttachment(PlompiController::kWandSlot, PlompiController::kWandSlot);
    for (size_t i = 0; i < std::size(kEffects); ++i) {
        // A list shorter than the table counts as missing animators. Those effects are left out of
        // both `_effects` and `_animNames`, so an index into `_effects` need not match one into
        // `kEffects`.
        engine::Animator* animator = i < _effectsAnim.size() ? _effectsAnim[i].Get() : nullptr;
        if (!animator) {
            engine::Debug::LogError("CookingPotionController: no animator for the effect " +
                                    engine::EnumName(kEffects[i].effect));
            continue;
        }
        _effects.emplace_back(kEffects[i].effect, animator);
        _animNames[kEffects[i].effect] = kEffects[i].clip;
    }
    // Child 1 is stored first because `RotateTray` reverses the pair before using it: the first
    // ingredient therefore lands on child 0, the second on child 1, and so on in turn.
    if (engine::Transform* tray = _tray.Get(); tray && tray->ChildCount() >= 2)
        _trayHolders = {tray->GetChild(1), tray->GetChild(0)};
    else
        engine::Debug::LogError("CookingPotionController: the tray needs two holders");
    try {
        _typeOfCooking = DataBase::GetInstance()->GetTypeOfCookingPotion();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CookingPotionController: no cooking type, brewing a potion: ") + e.what());
        _typeOfCooking = TypeOfCookingPotion::POTION;
    }
}

void CookingPotionController::OnDestroy() {
    // Cleared only if it still points here: a newer controller may already have registered itself
    // in `InitAwake` before this one is destroyed.
    if (instance_.Get() == this) instance_ = nullptr;
    if (DataBase::IsExist()) {
        DataBase* db = DataBase::GetInstance();
        // Turns 1 into 0 and anything else into 1. A visit that began with 0 thus leaves 1 behind,
        // and the next potion visit draws a dragon phase in `SetUpPotion`.
        db->SetDragonParam(db->GetDragonParam() != 1 ? 1 : 0);
    }
    DestroyAllTween();
    if (_spellBookController) _spellBookController->DestroyAllTweens();
}

// ---- first frame ----

void CookingPotionController::InitStart() {
    // Makes `PlayIngridSound` put the intro line before the first potion ingredient's name; later
    // ones get it by chance.
    _firstIngredient = true;
    AudioController::PlaySound("GameBackground_slow", StreamGroup::MUSIC, 0.6f, true);
    FingerManager::Init();
    // The handles are dropped without being killed, so this must come before the first tween is
    // stacked; one added earlier would escape `DestroyAllTween`.
    _destroyableTweens.clear();
    // Decided before any setup, since this road leaves for the map without ingredients or a tray
    // move.
    if (DataBase::Status() == StatusGame::NeedIngridient) {
        MissingIngredientExit();
        return;
    }
    if (_typeOfCooking == TypeOfCookingPotion::ACCESSORY)
        SetUpAccessory();
    else
        SetUpPotion();
    // The setup above must come first: `RotateTray` needs `_currIngrid` as soon as the tray
    // arrives.
    MoveTrayTo(ScreenLeftX() + kTrayOnX, kTurnSeconds, [this] { RotateTray(); });
}

void CookingPotionController::MissingIngredientExit() {
    // On the first frame the canvases are not laid out yet: the window's world x is read where
    // it is drawn.
    engine::Canvas::ForceUpdateCanvases();
    auto* indicator = engine::GameObject::FindObjectOfType<Assets::Game::Scripts::NeedIngridientIndicator>();
    engine::Transform* window =
        indicator && indicator->GetTransform()->ChildCount() > 0 ? indicator->GetTransform()->GetChild(0) : nullptr;
    if (window) {
        // The starting x is kept so the window returns exactly there: 2 s out by 7 units, 1.5 s of
        // rest and 2 s back, 5.5 s in all.
        const float x0 = window->Position().x;
        AddTweenToStack(engine::Tweens::NewSequence()
                            .Append(engine::Tweens::MoveX(window, x0 + kIndicatorSlide, kIndicatorSeconds))
                            .AppendInterval(kIndicatorPause)
                            .Append(engine::Tweens::MoveX(window, x0, kIndicatorSeconds))
                            .SetEase(engine::Ease::Linear)
                            .SetLink(window));
    } else {
        engine::Debug::LogError("CookingPotionController: no missing-ingredient window in the scene");
    }
    // The two lines play one after the other and the scene changes when the second ends. This does
    // not wait for the window's slide, so a missing window does not block the exit.
    Say("kx-72", [this] { Say("kx-73", [] { QLM::SceneLoader::SwitchToScene(QLM::Scenes::Map, -1); }); });
}

void CookingPotionController::SetUpAccessory() {
    // The accessory road has no main ingredient; its two parts take the place of the recipe.
    _useSpecialIngrid = false;
    DataBase* db = DataBase::GetInstance();
    const N potion = db->GetBottleNameByPotionName(DataBase::NeedPotion());
    _nameOfPotion = potion;
    if (PlompiController* heroine = _plompiController.Get()) {
        const char* const* bottle = kPotionsForHand.Find(potion);
        if (!bottle) engine::Debug::LogError("CookingPotionController: no bottle for " + engine::EnumName(potion));
        heroine->potionInHandName = bottle ? *bottle : "";
    }
    try {
        N form = N::None;
        // Just the colour is used from this call; `form` is discarded, and the shape comes from
        // `NeedPotionData` below.
        db->GetFormAccessoryAndColor(_colorOfAccessory, form);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CookingPotionController: no accessory colour, taking red: ") + e.what());
        _colorOfAccessory = engine::Color::Red;
    }
    N colorItem = ColorItem(_colorOfAccessory);
    if (colorItem == N::None) {
        engine::Debug::LogError("CookingPotionController: the accessory colour is none of the five; taking red");
        colorItem = N::COLOR_RED;
    }
    const N shape = DataBase::NeedPotionData().Name;

    // Builds a part that stays inactive until `RotateTray` shows it. The name matters, as
    // `PlayIngridSound` finds the voice line by it.
    auto make = [](const char* name, float scale, engine::Sprite* sprite) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->GetTransform()->SetLocalScale({scale, scale, 0});
        go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
        return go;
    };
    engine::GameObject* color = make(kColorPart, 0.25f, db->GetSpriteByEnum(colorItem));
    engine::GameObject* form = make(kShapePart, 0.65f, db->GetSpriteByEnum(shape));
    _accessoryComp = {color, form};

    // Copied before the part gets its collider and sorting order, so the shadow has no collider to
    // catch the pointer. The copy comes out inactive like its source and must be switched on; it
    // then shows and hides with its parent.
    engine::GameObject* shadow = engine::Instantiate(color, color->GetTransform());
    shadow->SetActive(true);
    shadow->GetTransform()->SetLocalScale(engine::Vector3::One);
    shadow->GetTransform()->SetLocalPosition({0.3f, -0.3f, 0});
    auto* shadowRenderer = shadow->GetComponent<engine::SpriteRenderer>();
    shadowRenderer->SetColor(engine::Color::Black);
    // One below the part's 120, so the shadow is drawn behind it.
    shadowRenderer->SetSortingOrder(119);
    color->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(120);
    form->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(120);
    // Collider sizes are in local units: 7 at scale 0.25 spans 1.75 in the parent's space, and the
    // shape's 4 at 0.65 spans 2.6.
    color->AddComponent<engine::BoxCollider2D>()->SetSize({7, 7});
    form->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});
    _currIngrid = color->GetTransform();
    _countOfUsedIngrids = 2;
}

// The order matters: the dragon data is loaded before `InitDragon`, and the board is filled before
// the draw below, which needs the ingredient count.
void CookingPotionController::SetUpPotion() {
    DataBase* db = DataBase::GetInstance();
    db->LoadDragonData();
    InitDragon();
    InitIngridOnBoard();
    // The upper bound is exclusive: with 4 common ingredients the draw gives 1, 2 or 3. Without
    // the dragon flag `_useDragon` keeps its value.
    if (db->GetDragonParam() == 1) _useDragon = NewRandom().Next(1, _countOfUsedIngrids);
    AudioController::PlaySound("boiling", StreamGroup::FX, 0.5f, true);
}

// ---- the ingredients ----

std::vector<game::Name> CookingPotionController::GetRandomIngridients() {
    _nameOfPotion = DataBase::NeedPotion();
    if (PlompiController* heroine = _plompiController.Get()) {
        const char* const* bottle = kPotionsForHand.Find(_nameOfPotion);
        if (!bottle) engine::Debug::LogError("CookingPotionController: no bottle for " + engine::EnumName(_nameOfPotion));
        heroine->potionInHandName = bottle ? *bottle : "";
    }
    int k = 0;
    // If the recipe cannot be found, `k` stays 0 and there is no main ingredient. The board then
    // stays empty, `_currIngrid` is null and `RotateTray` goes straight to `FinishIngredients`.
    try {
        const Recipe recipe = DataBase::GetInstance()->GetRecipeByPotionName(_nameOfPotion);
        k = recipe.GetRandoms();
        _mainIngrid = recipe.GetMain();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CookingPotionController: ") + e.what());
        _mainIngrid = N::None;
    }
    if (_mainIngrid == N::None) _useSpecialIngrid = false;

    engine::SystemRandom random = NewRandom();
    std::vector<N> pool = PickIngredients(k, random);
    // Counts the common ingredients alone, as the pool really holds them: a recipe asking for 20
    // gives 16. The main one is left out, which is why `RotateTray` reads 0 as its turn.
    _countOfUsedIngrids = static_cast<int>(pool.size());
    return pool;
}

std::vector<game::Name> CookingPotionController::PickIngredients(int count, engine::SystemRandom& random) {
    std::vector<N> pool;
    for (int n = kPoolFirst; n <= kPoolLast; ++n) pool.push_back(static_cast<N>(n));
    // Removing entries instead of drawing them rules out duplicates: for a count of 3, 13 of the
    // 16 are taken out. A negative count is treated as 0 and empties the pool.
    while (static_cast<int>(pool.size()) > std::max(count, 0))
        pool.erase(pool.begin() + random.Next(0, static_cast<int>(pool.size())));
    return pool;
}

void CookingPotionController::InitIngridOnBoard() {
    std::vector<N> names = GetRandomIngridients();
    // Must go last: the code after the loop takes the last object built for the main ingredient.
    if (_useSpecialIngrid) names.push_back(_mainIngrid);
    DataBase* db = DataBase::GetInstance();
    engine::GameObject* last = nullptr;
    for (N name : names) {
        engine::Sprite* sprite = db->GetSpriteByEnum(name);
        if (!sprite) engine::Debug::LogError("CookingPotionController: no picture of " + engine::EnumName(name));
        engine::GameObject* ingredient = engine::GameObject::Create(kIngredientName);
        ingredient->SetActive(false);
        engine::GameObject* shadow = engine::GameObject::Create("Shadow");
        shadow->GetTransform()->SetParent(ingredient->GetTransform(), false);
        shadow->GetTransform()->SetLocalScale({0.9f, 0.9f, 0});
        shadow->GetTransform()->SetLocalPosition({-0.24f, 0.09f, 0});
        auto* shade = shadow->AddComponent<engine::SpriteRenderer>();
        shade->SetSprite(sprite);
        // Black at 35% opacity, sorted one below the ingredient's 111 on the same layer, so it
        // lies behind the picture as a soft shadow.
        shade->SetColor(engine::Color(0, 0, 0, 0.35f));
        shade->SetSortingOrder(110);
        shade->SetSortingLayerName(kNearLayer);

        engine::Transform* t = ingredient->GetTransform();
        t->SetParent(_spawnIngrids.Get(), false);
        t->SetLocalPosition(engine::Vector3::Zero);
        const float s = ScaleOf(name);
        // The y mirroring happens here for potion ingredients; accessory parts get theirs in
        // `RotateTray`.
        t->SetLocalScale({s, -s, 0});
        auto* renderer = ingredient->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(111);
        renderer->SetSortingLayerName(kNearLayer);
        ingredient->AddComponent<engine::BoxCollider2D>()->SetSize({3, 4});
        _ingridients.emplace_back(ingredient);
        last = ingredient;
    }
    _mainIngridient = last ? last->GetTransform() : nullptr;
    // The main ingredient leaves the random stock, so `RandomIngredient` cannot bring it early;
    // `_mainIngridient` still refers to it.
    if (_useSpecialIngrid && !_ingridients.empty()) _ingridients.pop_back();
    _currIngrid = RandomIngredient();
}

// ---- the tray ----

void CookingPotionController::RotateTray() {
    engine::Transform* current = _currIngrid.Get();
    engine::Transform* tray = _tray.Get();
    if (!current || !tray || _trayHolders.size() < 2) {
        engine::Debug::LogError("CookingPotionController: nothing to bring on the tray");
        FinishIngredients();
        return;
    }
    // The holders swap roles on each turn: the new ingredient goes on the one not used last time,
    // and the half turn of the tray brings it round.
    std::reverse(_trayHolders.begin(), _trayHolders.end());
    current->SetParent(_trayHolders[0].Get(), false);
    current->SetLocalPosition(engine::Vector3::Zero);
    current->SetLocalEulerAngles({kTrayTilt, 0, 0});
    if (_typeOfCooking == TypeOfCookingPotion::ACCESSORY) {
        const engine::Vector3 s = current->LocalScale();
        // Mirrors the part as potion ingredients already are: the colour part goes from (0.25,
        // 0.25) to (0.25, -0.25).
        current->SetLocalScale({s.x, -s.y, 0});
    }
    current->GetGameObject()->SetActive(true);
    // The target is built on the current angle, so the half turns add up: from 0 to 180, then from
    // 180 to 360.
    const float z = tray->EulerAngles().z;
    AddTweenToStack(engine::Tweens::Rotate(tray, {kTrayTilt, 0, z + 180}, kTurnSeconds).SetLink(this).OnComplete([this] {
        if (_countOfUsedIngrids != 0) {
            PlayIngridSound();
            // The timer starts together with the heroine's line, not after it, and the handle is
            // kept so the hint can be cancelled.
            _hintTween = Later(kHintDelay, [this] { ShowDragHint(); });
            return;
        }
        // The main ingredient: it leaves the stock once the heroine has named it.
        const std::string sprite = SpriteName(_currIngrid.Get());
        // The sprite name is captured by value, so what is named and taken from the stock does not
        // depend on `_currIngrid` when the speech ends.
        Say(kIntroLine, [this, sprite] {
            Say(NameClip(sprite));
            // The sprite's name must equal an item's enum name for the stock to drop by one.
            // Otherwise the stock is left alone, but the step below still opens and the game can
            // go on.
            if (std::optional<N> item = engine::EnumParse<N>(sprite))
                DataBase::GetInstance()->Replenish(*item, -1);
            else
                engine::Debug::LogError("CookingPotionController: \"" + sprite + "\" names no item");
            // Set as the naming line starts, after the intro has ended; for the other ingredients
            // `PlayIngridSound` sets it while the first line is still being spoken.
            _state = PotionLaboratoryState::PUT_INGRID_TO_VAT;
        });
    }));
}

void CookingPotionController::ShowDragHint() {
    engine::Transform* current = _currIngrid.Get();
    engine::SpriteRenderer* outline = _vatOutline.Get();
    if (!current || !outline) return;
    // Both ends are read once, when the hint starts, so the finger's path does not follow an
    // ingredient that moves afterwards.
    auto drag = std::make_shared<DragNDrop>(current->Position(), outline->GetTransform()->Position(), kHintDuration);
    // A count of -1 repeats without end, so the hint runs until `_finger` is stopped.
    drag->SetLoops(-1, engine::LoopType::Restart);
    _finger = std::make_shared<QLM_Tutorials::FingerTutorial>(drag);
    _finger->Play();
}

void CookingPotionController::PlayIngridSound() {
    engine::Transform* current = _currIngrid.Get();
    if (_typeOfCooking == TypeOfCookingPotion::ACCESSORY) {
        // Accessory parts are looked up by object name, because their sprites show colour and
        // shape items, for which the table has no rows of their own.
        const std::string clip = NameClip(current ? current->GetGameObject()->Name() : std::string());
        Say(kIntroLine, [this, clip] { Say(clip); });
    } else {
        const std::string clip = NameClip(SpriteName(current));
        bool intro = _firstIngredient;
        if (_firstIngredient)
            _firstIngredient = false;
        else
            intro = NewRandom().Next(0, 3) == 1;
        // `Next(0, 3)` gives 0, 1 or 2, so after the first ingredient about one in three gets the
        // intro line.
        if (intro)
            Say(kIntroLine, [this, clip] { Say(clip); });
        else
            Say(clip);
    }
    _state = PotionLaboratoryState::PUT_INGRID_TO_VAT;
}

engine::Vector3 CookingPotionController::GetTargetPos() {
    // Each target is handed out once and removed from the front, and destroyed ones are skipped:
    // from {gone, A, B} the call returns A and leaves {B}. When the list runs out the result is
    // the world origin, with an error logged.
    while (!_targetPos.empty()) {
        engine::Ref<engine::Transform> first = _targetPos.front();
        _targetPos.erase(_targetPos.begin());
        if (first) return first->Position();
    }
    engine::Debug::LogError("CookingPotionController: no target position left");
    return engine::Vector3::Zero;
}

}  // namespace game
