/*
 * Start runs fixed steps: the status is settled first, the serialized button list becomes a lookup
 * by scene, and the later steps find their buttons through that lookup. A missing or doubled
 * button is thrown as an exception and caught in Start, so the remaining steps are skipped. The
 * suggested mini-game is kept in the preferences and not in the object, so the static methods can
 * read it and move it on without a map being open.
 */
#include "game/navigation/map_controller.h"

#include <exception>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/data/prefs.h"
#include "framework/scenes/scene_loader.h"
#include "game/data/data_base.h"
#include "game/data/extensions.h"

namespace game {

namespace {

using QLM::Scenes;

// The mini-games by number.
constexpr Scenes kMiniGames[] = {Scenes::PumpkinMineField, Scenes::PumpkinAttack, Scenes::OverwhelmZombie,
                                 Scenes::GhostsCollection};
constexpr float kPulseSeconds = 2;
constexpr float kPulseFactor = 0.1f;

void Pulse(engine::Button* button) { Extensions::Extensions::PlayScaleAnimation(button, kPulseSeconds, kPulseFactor); }

}  // namespace

void MapController::Start() {
    try {
        const StatusGame status = CheckStatus();
        FillButtons();
        // All buttons go off before the next steps switch on the ones that fit; run later, this
        // would undo them.
        SetActiveButtons(false);
        ShowMiniGames(status);
        ButtonOf(Scenes::Leprikon)->SetInteractable(true);
        ShowByStatus(status);
    } catch (const std::exception& e) {
        // A wrong button list ends the opening where it failed; the buttons stay as they stand.
        engine::Debug::LogError(std::string("MapController: ") + e.what());
    }
}

StatusGame MapController::CheckStatus() {
    StatusGame status = DataBase::Status();
    // These two statuses do not depend on the stock, so they are returned without being written
    // again.
    if (status == StatusGame::Shop || status == StatusGame::ReturnPotion) return status;
    DataBase* db = DataBase::GetInstance();
    // The other statuses are worked out anew at each opening, so a stored Cooking becomes
    // NeedIngridient when the stock no longer covers the potion.
    status = db->CheckAllIngridientForPotion(DataBase::NeedPotion()) ? StatusGame::Cooking : StatusGame::NeedIngridient;
    DataBase::SetStatus(status);
    return status;
}

void MapController::FillButtons() {
    _dataButtons.clear();
    // The map is filled entry by entry, so a doubled scene throws with the entries before it
    // already in place.
    for (const DataButton& entry : Buttons)
        if (!_dataButtons.emplace(entry.Scene, entry.Button).second)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            engine::EnumName(entry.Scene));
}

void MapController::SetActiveButtons(bool active) {
    // An empty reference is passed over here; it throws only when ButtonOf is asked for that
    // scene.
    for (const auto& [scene, button] : _dataButtons)
        if (engine::Button* b = button.Get()) b->SetInteractable(active);
}

engine::Button* MapController::ButtonOf(Scenes scene) const {
    auto it = _dataButtons.find(scene);
    if (it == _dataButtons.end())
        throw engine::Exception("The given key '" + engine::EnumName(scene) + "' was not present in the dictionary.");
    if (engine::Button* b = it->second.Get()) return b;
    throw engine::NullReferenceException("The button of '" + engine::EnumName(scene) + "' is missing.");
}

void MapController::ShowMiniGames(StatusGame status) {
    for (Scenes scene : kMiniGames) {
        engine::Button* button = ButtonOf(scene);
        // The scene is captured by value because the listener runs long after this loop has ended.
        button->onClick.AddListener([scene] { QLM::SceneLoader::SwitchToScene(scene, -1); });
        button->SetInteractable(true);
    }
    // Wiring is done for every status, but the two pulses are for missing ingredients only.
    if (status != StatusGame::NeedIngridient) return;
    Pulse(ButtonOf(LastPlayedGame()));
    Pulse(ButtonOf(Scenes::Leprikon));
}

void MapController::ShowByStatus(StatusGame status) {
    Scenes next = Scenes::None;
    if (status == StatusGame::Shop || status == StatusGame::ReturnPotion) next = Scenes::NewShop;
    if (status == StatusGame::Cooking) next = Scenes::PotionLaboratory;
    // NeedIngridient ends here, since ShowMiniGames has already enabled and pulsed its buttons.
    if (next == Scenes::None) return;
    engine::Button* button = ButtonOf(next);
    button->SetInteractable(true);
    Pulse(button);
}

Scenes MapController::LastPlayedGame() {
    const int stored = engine::Prefs::GetInt(KEY, static_cast<int>(kFirstMiniGame));
    if (stored < static_cast<int>(kFirstMiniGame) || stored > static_cast<int>(kLastMiniGame)) {
        engine::Debug::LogError("MapController: the stored \"" + std::string(KEY) + "\" " + std::to_string(stored) +
                                " is no mini-game; reading it as " + engine::EnumName(kFirstMiniGame));
        return kFirstMiniGame;
    }
    return static_cast<Scenes>(stored);
}

void MapController::ChangePlayableGames() {
    // Reading through LastPlayedGame means a stored value out of range counts as the first game,
    // so the second is stored next.
    const Scenes last = LastPlayedGame();
    // Adding 1 relies on the mini-games having consecutive values in Scenes; from GhostsCollection
    // it wraps to PumpkinMineField.
    const Scenes next = last == kLastMiniGame ? kFirstMiniGame : static_cast<Scenes>(static_cast<int>(last) + 1);
    engine::Prefs::SetInt(KEY, static_cast<int>(next));
    engine::Prefs::Save();
}

}  // namespace game
