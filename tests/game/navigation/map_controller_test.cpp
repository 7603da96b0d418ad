/*
 * Checks the map screen, which turns the stored game status and the inventory into buttons that
 * can be pressed and buttons that pulse. The status is settled while the scene opens, so tests put
 * the preferences and the wool in place first and inspect the buttons afterwards. The rotation of
 * suggested mini-games is held in the preferences and decides which of them pulses while
 * ingredients are needed. The last test builds its own map object, because it needs a faulty
 * button list.
 */
#include "game/navigation/map_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/data/prefs.h"
#include "game/data/data_base.h"
#include "game/navigation/navigation_fixture.h"

namespace game {
namespace {

using QLM::Scenes;

class MapControllerTest : public testing::NavigationTest {
protected:
    static engine::Button* ButtonOf(const char* scene) { return Find<engine::Button>(std::string("Map/") + scene); }
    // The order of the fresh cycle is the beard elixir: six common ingredients and the wool.
    static void SetWool(int amount) {
        // Replenish takes a difference, so the current amount is subtracted to reach an absolute
        // one: from 1 to 0 it passes -1. This keeps a case independent of the wool left by the one
        // before.
        DataBaseValue* row = DataBase::GetInstance()->GetValueByName(Name::WoolOfTheBeast);
        row->Replenish(amount - row->GetAmount());
    }
};

TEST_F(MapControllerTest, EachStatusOpensItsDestinationsAndPulsesTheNextStep) {
    struct Case {
        const char* stored;  // nullptr: a fresh save
        int wool;
        StatusGame after;
        const char* open;   // pressable besides the four mini-games and the stall
        const char* pulse;  // pulsing besides those of NeedIngridient
    };
    // The wool decides between gathering and cooking. A stored "Cooking" with 0 wool falls back to
    // NeedIngridient, while "NeedIngridient" or "Map" with 1 wool moves on to Cooking.
    const Case cases[] = {
        {nullptr, 0, StatusGame::Shop, "NewShop", "NewShop"},
        {"ReturnPotion", 0, StatusGame::ReturnPotion, "NewShop", "NewShop"},
        {"Cooking", 0, StatusGame::NeedIngridient, nullptr, nullptr},  // spent since
        {"NeedIngridient", 1, StatusGame::Cooking, "PotionLaboratory", "PotionLaboratory"},
        {"Map", 1, StatusGame::Cooking, "PotionLaboratory", "PotionLaboratory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "fresh");
        if (c.stored) engine::Prefs::SetString(DataBase::kStatusGameKey, c.stored);
        SetWool(c.wool);
        OpenScene("Map");
        EXPECT_EQ(DataBase::Status(), c.after);
        // Opening the map on a fresh save must not write the status; the key exists afterwards
        // only if the case stored it.
        EXPECT_EQ(engine::Prefs::HasKey(DataBase::kStatusGameKey), c.stored != nullptr);
        for (const char* scene : {"NewShop", "PotionLaboratory"}) {
            bool open = c.open && std::string(c.open) == scene;
            EXPECT_EQ(ButtonOf(scene)->Interactable(), open) << scene;
            EXPECT_EQ(Pulses(ButtonOf(scene)), c.pulse && std::string(c.pulse) == scene) << scene;
        }
        for (const char* scene : {"Leprikon", "PumpkinMineField", "PumpkinAttack", "OverwhelmZombie", "GhostsCollection"})
            EXPECT_TRUE(ButtonOf(scene)->Interactable()) << scene;
        // While ingredients are needed, the stall pulses together with the suggested mini-game.
        // Nothing has advanced the suggestion here, so that is PumpkinMineField and not
        // PumpkinAttack.
        const bool need = c.after == StatusGame::NeedIngridient;
        EXPECT_EQ(Pulses(ButtonOf("Leprikon")), need);
        EXPECT_EQ(Pulses(ButtonOf("PumpkinMineField")), need);
        EXPECT_FALSE(Pulses(ButtonOf("PumpkinAttack")));
        // The scene goes first and the stored status after it, so that the next case starts
        // without either.
        engine::SceneManager::Shutdown();
        engine::Prefs::DeleteKey(DataBase::kStatusGameKey);
    }
}

TEST_F(MapControllerTest, TheSuggestionGoesRoundTheFourMiniGamesAndSurvivesARestart) {
    EXPECT_EQ(MapController::LastPlayedGame(), Scenes::PumpkinMineField);
    const Scenes expected[] = {Scenes::PumpkinAttack, Scenes::OverwhelmZombie, Scenes::GhostsCollection,
                               Scenes::PumpkinMineField};
    for (Scenes next : expected) {
        MapController::ChangePlayableGames();
        // Reading the store back from disk after each step proves that the change itself reached
        // storage, with no separate save by the test.
        ReloadStoreFromDisk();
        EXPECT_EQ(MapController::LastPlayedGame(), next);
    }
    // The round has ended on PumpkinMineField, which is also the default. One more step makes the
    // pulse on PumpkinAttack proof that the stored value was used.
    MapController::ChangePlayableGames();
    engine::Prefs::SetString(DataBase::kStatusGameKey, "NeedIngridient");
    OpenScene("Map");
    EXPECT_TRUE(Pulses(ButtonOf("PumpkinAttack")));
    EXPECT_FALSE(Pulses(ButtonOf("PumpkinMineField")));
}

TEST_F(MapControllerTest, AStoredSuggestionOutsideTheMiniGamesIsLoggedAndReadAsTheFirst) {
    for (int stored : {0, 10, 15, 99}) {
        engine::Prefs::SetInt(MapController::KEY, stored);
        EXPECT_EQ(MapController::LastPlayedGame(), Scenes::PumpkinMineField) << stored;
        EXPECT_TRUE(log_.Contains("is no mini-game")) << stored;
        MapController::ChangePlayableGames();
        // Stepping on from an unusable value counts from PumpkinMineField, so PumpkinAttack is
        // stored, as 12.
        EXPECT_EQ(engine::Prefs::GetInt(MapController::KEY), 12) << stored;
        log_.Clear();
    }
}

TEST_F(MapControllerTest, AMiniGameButtonSwitchesToItsSceneWithOneListener) {
    OpenScene("Map");
    // A second listener would ask for the same scene switch twice on one press.
    for (const char* scene : {"PumpkinMineField", "PumpkinAttack", "OverwhelmZombie", "GhostsCollection"})
        EXPECT_EQ(ButtonOf(scene)->onClick.ListenerCount(), 1) << scene;
    ButtonOf("PumpkinAttack")->Press();
    Seconds(1.5f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "PumpkinAttack");
}

TEST_F(MapControllerTest, AWrongButtonListEndsTheOpeningAtThatStepWithALoggedError) {
    struct Case {
        const char* name;
        std::function<void(std::vector<MapController::DataButton>&)> spoil;
        const char* logged;
    };
    // The first case repeats NewShop, the front entry; the second drops GhostsCollection, the last
    // one. Both change just the end of the list, so index 2 remains the stall. It is still
    // pressable after the duplicate but not after the missing button, which shows that the two
    // openings stop at different steps.
    const Case cases[] = {
        {"listed twice", [](auto& b) { b.push_back(b.front()); }, "same key"},
        {"missing", [](auto& b) { b.pop_back(); }, "GhostsCollection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = engine::GameObject::Create("Map");
        std::vector<MapController::DataButton> buttons;
        for (Scenes s : {Scenes::NewShop, Scenes::PotionLaboratory, Scenes::Leprikon, Scenes::PumpkinMineField,
                         Scenes::PumpkinAttack, Scenes::OverwhelmZombie, Scenes::GhostsCollection}) {
            auto* b = engine::GameObject::Create(engine::EnumName(s))->AddComponent<engine::Button>();
            buttons.push_back({s, b});
        }
        c.spoil(buttons);
        // The list is assigned before the first frame runs, so the opening already works with the
        // spoilt one.
        auto* map = go->AddComponent<MapController>();
        map->Buttons = buttons;
        Frames(1);
        EXPECT_TRUE(log_.Contains("MapController: ")) << c.name;
        EXPECT_TRUE(log_.Contains(c.logged)) << c.name;
        // The stall is made pressable only after the mini-games: the opening stopped before it.
        EXPECT_TRUE(buttons[2].Button->Interactable() == (std::string(c.name) == "listed twice"));
        engine::SceneManager::Shutdown();
        log_.Clear();
    }
}

}  // namespace
}  // namespace game
