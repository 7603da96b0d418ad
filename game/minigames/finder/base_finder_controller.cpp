/*
 * Runs the search for a set of ingredient types, from drawing them to the signal that all are
 * found. InitFindController has to come before StartSearching, since it draws the types and
 * subscribes the tap handler. A tap passes from Update through the state event to the judging of
 * the object; an accepted one flies to its logo, and on arrival the counts drop and the type may
 * be closed. Tap, flight and arrival all work on the same shared entry of the type. A second path
 * in Update hints at a visible object after a spell without touches.
 */
#include "game/minigames/finder/base_finder_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/get_screen.h"
#include "game/data/data_base.h"
#include "game/data/m_extension.h"
#include "game/minigames/common/layer.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/end_less_enemy_field_controller.h"
#include "game/minigames/finder/searched_ingredient.h"

namespace game {

namespace {
constexpr const char* kIngredientTag = "Ingredient";
constexpr const char* kLogoSuffix = "logo";
constexpr const char* kCountChild = "count";
constexpr const char* kTapSound = "candy_tap";
constexpr const char* kWrongSound = "wrong_action";
constexpr const char* kFlightSound = "Zvyk zaleta";
constexpr const char* kFoundSound = "galochka";
constexpr float kHintScaleBackSeconds = 0.5f;  // SearchedIngredient's scale-back after a stopped hint
// Added to the object's own sorting order, so objects in flight keep their order among themselves.
constexpr int kFlightOrderRise = 15;
constexpr float kRejectPunch = 0.2f;
// Index of the logo's second child, switched on once the type is found.
constexpr int kTickChild = 1;
// Anchored positions of the logo panel. Only y differs, so the panel slides by 80 units between
// them.
const engine::Vector2 kLogosShown{0, -5};
const engine::Vector2 kLogosHidden{0, 75};
constexpr float kLogosSeconds = 1;

void PlayFx(const char* clip, float volume) { QLM::AudioController::PlaySound(clip, QLM::StreamGroup::FX, volume, false); }

// Membership of a type goes by name alone: the enum name may stand anywhere in the object's name.
bool Matches(const std::string& objectName, const BaseFinderController::FindItemObject& entry) {
    return objectName.find(entry.itemTypeName) != std::string::npos;
}
}  // namespace

void BaseFinderController::Reflect(engine::FieldVisitor& f) {
    f("_fieldController", _fieldController);
    f("_allIngredientsLogo", _allIngredientsLogo);
    f("_foundmovingspeed", _foundmovingspeed);
    f("_punchDuration", _punchDuration);
    f("_timeWithoutFound", _timeWithoutFound);
}

// ---- one searched type ----

BaseFinderController::FindItemObject::FindItemObject(int targetValue, int currentFinding, game::Name itemType,
                                                     engine::Transform* target, engine::Text* textcount)
    : targetFindingCount(targetValue),
      currentFindingCount(currentFinding),
      typeOfItem(itemType),
      itemLogoTarget(target),
      TextCount(textcount),
      itemTypeName(engine::EnumName(itemType)) {}

// Shows how many are still to arrive, so an object in flight is still counted.
void BaseFinderController::FindItemObject::UpdateObjectsCount() {
    if (engine::Text* text = TextCount.Get()) text->SetText(std::to_string(targetFindingCount));
}

// ---- set-up ----

void BaseFinderController::InitFindController() {
    // The order of steps matters: GetFindingTypes draws from this list, and the two bags at the
    // end are split by what it drew.
    _simpleIngredients = DataBase::GetInstance()->GetIngredientsOfType(TypeOfIngridient::RANDOM);
    const OnStateChanged handler(this, &BaseFinderController::OnFinderStateChanged);
    // Removing before adding keeps a single subscription when the set-up runs again; with two, one
    // tap would be judged twice.
    OnStateChangedEvent.Remove(handler);
    OnStateChangedEvent.Add(handler);
    GetFindingTypes();
    std::vector<game::Name> searched, others;
    for (const auto& entry : _ingredientsToFind) searched.push_back(entry->typeOfItem);
    for (game::Name type : _simpleIngredients)
        if (std::find(searched.begin(), searched.end(), type) == searched.end()) others.push_back(type);
    _randSearchedTypes = RandomList<game::Name>(std::move(searched));
    _randOtherTypes = RandomList<game::Name>(std::move(others));
}

// Adds to the entries already there, so a second call only fills the list up to kSearchedTypes.
void BaseFinderController::GetFindingTypes() {
    const int count = static_cast<int>(_simpleIngredients.size());
    engine::RectTransform* panel = _allIngredientsLogo.Get();
    // A name that lies inside an already chosen name counts as taken too; otherwise an object of
    // the chosen type would match both entries.
    auto taken = [&](const std::string& name) {
        return std::any_of(_ingredientsToFind.begin(), _ingredientsToFind.end(),
                           [&](const auto& e) { return e->itemTypeName.find(name) != std::string::npos; });
    };
    // A type whose logo is missing cannot be drawn; once every type is drawn or missing, the draw ends.
    std::vector<bool> missing(count, false);
    auto available = [&] {
        for (int i = 0; i < count; ++i)
            if (!missing[i] && !taken(engine::EnumName(_simpleIngredients[i]))) return true;
        return false;
    };
    // With no types at all, available() is false at once and nothing is drawn from an empty range.
    // A draw that hits a taken or missing type is simply repeated.
    while (static_cast<int>(_ingredientsToFind.size()) < kSearchedTypes && available()) {
        const int index = engine::Random::Range(0, count);
        const game::Name type = _simpleIngredients[index];
        const std::string name = engine::EnumName(type);
        if (taken(name) || missing[index]) continue;
        engine::Transform* logo = panel ? panel->Find(name + kLogoSuffix) : nullptr;
        if (!logo) {
            engine::Debug::LogError("BaseFinderController: no logo \"" + name + kLogoSuffix +
                                    "\" on the panel; the type is not searched");
            missing[index] = true;
            continue;
        }
        engine::Transform* countChild = logo->Find(kCountChild);
        logo->GetGameObject()->SetActive(true);
        // One object is wanted and none is in flight, so a single arrival closes the type. The
        // text may be null, and then no number is shown.
        _ingredientsToFind.push_back(std::make_shared<FindItemObject>(
            1, 0, type, logo, countChild ? countChild->GetComponent<engine::Text>() : nullptr));
    }
}

// ---- the search ----

void BaseFinderController::StartSearching() {
    // Opens Update to taps and starts the hint clock, so the first hint is a full waiting time
    // away.
    _canFindItems = true;
    _lastFoundTime = engine::Time::GetTime();
}

// Restarts the hint clock only; whether taps are accepted stays as it was.
void BaseFinderController::StartCountLastFoundTime() { _lastFoundTime = engine::Time::GetTime(); }

engine::Tween BaseFinderController::MoveLogoPanel(const engine::Vector2& to) {
    engine::RectTransform* panel = _allIngredientsLogo.Get();
    if (!panel) return {};
    return engine::Tweens::AnchorPos(panel, to, kLogosSeconds).SetLink(this);
}

engine::Tween BaseFinderController::ShowSearchedTypes() { return MoveLogoPanel(kLogosShown); }
engine::Tween BaseFinderController::HideSearchedTypes() { return MoveLogoPanel(kLogosHidden); }

// A repeated value raises the event again. Taps rely on this: each sets the same state, and a test
// for change would swallow a second tap unless another state came between.
void BaseFinderController::SetState(FinderStates state) {
    _state = state;
    if (OnStateChangedEvent.HasSubscribers()) OnStateChangedEvent.Invoke(state);
}

void BaseFinderController::Update() {
    if (!_canFindItems) return;
    const float now = engine::Time::GetTime();
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 pointer = engine::Input::MousePosition();
        engine::Collider2D* touched = engine::Physics2D::OverlapPoint(ScreenToWorld({pointer.x, pointer.y}));
        // Stored before the state is set, because the event carries only the state and
        // OnFinderStateChanged takes the collider from here.
        _touchCollider = touched;
        const TimeController* timer = TimeController::Instance();
        // A tagged ingredient restarts the hint clock whether or not its type is searched. Without
        // a timer, or with no time left, the tap goes unanswered.
        if (touched && touched->CompareTag(kIngredientTag) && timer && timer->LeftTime() > 0) {
            _lastFoundTime = now;
            SetState(FinderStates::STATE_TOUCH_ON_FIND_OBJECT);
        }
    }
    // Zero means that the clock isn't running. With _timeWithoutFound at 10 and the last touch at
    // 30, a hint comes just after 40 and the next one some 10 seconds later, even if the first
    // found nothing in view.
    if (_lastFoundTime != 0 && now > _lastFoundTime + _timeWithoutFound) {
        _lastFoundTime = now;
        EndLessEnemyFieldController* field = _fieldController.Get();
        if (field) StartShowingHelp(FindHelpObject(_ingredientsToFind, field->IngredientsOnField()));
    }
}

// An inactive tween means that nothing was accepted, so no flight starts. Otherwise the steps are
// chained, judging, then flight, then the check for the end, which has to wait for the arrival.
void BaseFinderController::OnFinderStateChanged(FinderStates state) {
    if (state != FinderStates::STATE_TOUCH_ON_FIND_OBJECT) return;
    engine::Tween judged = TouchedIngredientontroller(_touchCollider.Get(), _ingredientsToFind, false);
    if (!judged.IsActive()) return;
    judged.OnComplete([this] { FindingItemObject(_foundmovingspeed).OnComplete([this] { CheckAllFound(); }); });
}

// Flights of different types can overlap and each one checks at its end; the flag lets the event
// out once. It goes up before the call, so a handler that leads back here finds it set.
void BaseFinderController::CheckAllFound() {
    if (_allFoundRaised || !IsAllObjectsFound(_ingredientsToFind)) return;
    _allFoundRaised = true;
    if (OnAllElementsFoundEvent.HasSubscribers()) OnAllElementsFoundEvent.Invoke();
}

// ---- a tap ----

engine::Tween BaseFinderController::TouchedIngredientontroller(engine::Collider2D* touchedCollider,
                                                                FindItemObjects& findItems, bool /*canvasToParent*/) {
    PlayFx(kTapSound, 0.2f);
    engine::GameObject* object = touchedCollider ? touchedCollider->GetGameObject() : nullptr;
    if (!object) return {};
    auto entry = std::find_if(findItems.begin(), findItems.end(),
                              [&](const auto& e) { return Matches(object->Name(), *e); });
    // currentFindingCount holds the objects in flight. With target 1 and none in flight the tap is
    // accepted; during the flight 1 > 1 fails, and after the arrival the target is 0, so further
    // objects of the type are rejected.
    if (entry != findItems.end() && (*entry)->targetFindingCount >= 1 &&
        (*entry)->targetFindingCount > (*entry)->currentFindingCount) {
        _currentTypeFindingObject = *entry;
        _currentFindingObject = object;
        // Does no work of its own: being active is what tells the caller that the tap was
        // accepted. FindingItemObject picks up the entry and the object from the two members.
        return engine::Tweens::DelayedCall(0, [] {}).SetLink(this);
    }
    RejectTap(object);
    return {};
}

void BaseFinderController::RejectTap(engine::GameObject* object) {
    PlayFx(kWrongSound, 0.8f);
    engine::BoxCollider2D* box = object->GetComponent<engine::BoxCollider2D>();
    // Off while the object shakes, so that another tap can't start a second punch on top of the
    // first. The completion callback turns it on again.
    if (box) box->SetEnabled(false);
    engine::Tweens::PunchScale(object->GetTransform(), {kRejectPunch, kRejectPunch, kRejectPunch}, _punchDuration, 0, 0)
        .SetEase(engine::Ease::Linear)
        .SetLink(this)
        .OnComplete([box = engine::Ref<engine::BoxCollider2D>(box)] {
            if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(true);
        });
}

// ---- the flight ----

engine::Tween BaseFinderController::FindingItemObject(float itemMovingspeed) {
    // A separate copy, which the arrival callback also holds, so a later tap that replaces
    // _currentTypeFindingObject doesn't change whose arrival is booked.
    std::shared_ptr<FindItemObject> entry = _currentTypeFindingObject;
    engine::GameObject* object = _currentFindingObject.Get();
    engine::Transform* logo = entry ? entry->itemLogoTarget.Get() : nullptr;
    // Tested before the count goes up, so a flight that can't start leaves the entry as it was.
    // The speed test also protects the division below.
    if (!object || !logo || itemMovingspeed <= 0) return {};

    entry->currentFindingCount += 1;
    if (auto* box = object->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    const engine::Vector3 target{logo->Position().x, logo->Position().y, 0};
    // 6 units at speed 12 take 0.5 seconds. With _punchDuration at 0.2 the returned tween lasts
    // 0.7, which matches punch plus flight; after a stopped hint the object arrives at 0.5
    // already.
    const float flight = engine::Vector3::Distance(object->GetTransform()->Position(), target) / itemMovingspeed;
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSortingOrder(sprite->SortingOrder() + kFlightOrderRise);
        sprite->SetSortingLayerName(LayerName(Layer::Canvas));
    }

    SearchedIngredient* ingredient = object->GetComponent<SearchedIngredient>();
    engine::Sequence move = engine::Tweens::NewSequence();
    if (ingredient && ingredient->IsShowingHelp()) {
        // Its hint's scale-back runs beside the flight.
        ingredient->StopShowingHelp();
        // Only the sound waits for the scale-back; the empty interval adds no delay to the
        // movement.
        engine::Tweens::DelayedCall(kHintScaleBackSeconds, [] { PlayFx(kFlightSound, 0.5f); }).SetLink(this);
        move.AppendInterval(0);
    } else {
        // Timed to the end of the punch, the moment the movement sets off.
        engine::Tweens::DelayedCall(_punchDuration, [] { PlayFx(kFlightSound, 0.5f); }).SetLink(this);
        if (ingredient)
            move.Append(ingredient->OnTouchPunchScale(_punchDuration));
        else
            move.AppendInterval(_punchDuration);
        move.SetEase(engine::Ease::Linear);
    }
    move.Append(engine::Tweens::Move(object->GetTransform(), target, flight).SetEase(engine::Ease::Linear))
        .SetLink(this)
        .OnComplete([this, entry, o = engine::Ref<engine::GameObject>(object)] {
            if (engine::GameObject* go = o.Get()) OnObjectTaken(entry, go);
        });
    // Never ends before the flight: the all-found check sees the arrival booked.
    return engine::Tweens::DelayedCall(flight + _punchDuration, [] {}).SetLink(this);
}

void BaseFinderController::OnObjectTaken(const std::shared_ptr<FindItemObject>& findItem, engine::GameObject* object,
                                         const engine::Vector3&) {
    object->SetActive(false);
    // The arrived object leaves both counts: with 3 wanted and 2 in flight, 2 wanted and 1 in
    // flight remain, and one more tap can be accepted.
    findItem->targetFindingCount -= 1;
    findItem->currentFindingCount -= 1;
    findItem->UpdateObjectsCount();
    if (auto* ingredient = object->GetComponent<SearchedIngredient>()) ingredient->ResetSearchedObect();
    if (findItem->targetFindingCount > 0) return;

    PlayFx(kFoundSound, 1.0f);
    // From here on the type is done for the all-found check, the hints and
    // GetNotFoundSearchedType.
    findItem->ItemIsFound = true;
    if (engine::Transform* logo = findItem->itemLogoTarget.Get()) {
        MExtension::Extension::Fade(logo->GetComponent<engine::Image>(), 0);
        if (logo->ChildCount() > kTickChild) logo->GetChild(kTickChild)->GetGameObject()->SetActive(true);
    }
    if (engine::Text* text = findItem->TextCount.Get()) text->GetGameObject()->SetActive(false);
    // Without this the bag could go on giving out a type that is no longer searched.
    _randSearchedTypes.RemoveFromAll(findItem->typeOfItem);
}

// ---- queries ----

bool BaseFinderController::IsAllObjectsFound(const FindItemObjects& findItems) {
    // An empty list counts as all found.
    return std::all_of(findItems.begin(), findItems.end(), [](const auto& e) { return e->ItemIsFound; });
}

bool BaseFinderController::IsObjectOfSomeFindType(const std::string& objectName, const FindItemObjects& findItems) {
    return GetFindTypeByEnum(objectName, findItems) != nullptr;
}

// Gives the first entry whose type name occurs in the object's name, already found or not. The
// list's shared entry owns the pointer, so don't keep it longer than that entry.
BaseFinderController::FindItemObject* BaseFinderController::GetFindTypeByEnum(const std::string& objectName,
                                                                              const FindItemObjects& findItems) {
    for (const auto& entry : findItems)
        if (Matches(objectName, *entry)) return entry.get();
    return nullptr;
}

bool BaseFinderController::AvaliableWasntFindItem(const FindItemObjects& findItems) {
    return !IsAllObjectsFound(findItems);
}

// A type whose last object is still in flight is included, since ItemIsFound is set on arrival.
std::vector<game::Name> BaseFinderController::GetNotFoundSearchedType() const {
    std::vector<game::Name> types;
    for (const auto& entry : _ingredientsToFind)
        if (!entry->ItemIsFound) types.push_back(entry->typeOfItem);
    return types;
}

// Earlier entries win over later ones, and within a type the first object in list order. Only the
// x of the object's position is compared with the screen edges, so height plays no part.
engine::GameObject* BaseFinderController::FindHelpObject(const FindItemObjects& findItems,
                                                         const std::vector<engine::Ref<engine::GameObject>>& objects) {
    if (IsAllObjectsFound(findItems)) return nullptr;
    const float left = QLM::GetScreen::left();
    const float right = QLM::GetScreen::right();
    for (const auto& entry : findItems) {
        if (entry->ItemIsFound) continue;
        for (const engine::Ref<engine::GameObject>& ref : objects) {
            engine::GameObject* object = ref.Get();
            if (!object || !Matches(object->Name(), *entry)) continue;
            const float x = object->GetTransform()->Position().x;
            if (x > left && x < right) return object;
        }
    }
    engine::Debug::Log("There are no ingredients in the field of vision");
    return nullptr;
}

// Null is an ordinary input: Update passes on the result of FindHelpObject unchecked, and that is
// null when nothing searched is in view.
void BaseFinderController::StartShowingHelp(engine::GameObject* object) {
    if (!object) return;
    if (auto* ingredient = object->GetComponent<SearchedIngredient>()) ingredient->ShowingHelp();
}

}  // namespace game
