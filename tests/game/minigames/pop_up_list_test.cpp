/*
 * Tests the window that ends a game: what a win or a loss grants, stores, shows and plays, and
 * when. ActivatePopUpWindow readies the window for one result and ShowPopUpWindow delivers it, so
 * a further result needs another activation first. The effects are read from the inventory, the
 * progress keys, the store file on disk and the active flags of the window's children. Inventory
 * and keys carry over between the passes of a loop, so the tests take a fresh snapshot or set the
 * keys themselves.
 */
#include "game/minigames/common/pop_up_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/random.h"
#include "engine/data/prefs.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/data/data_base.h"
#include "game/navigation/map_controller.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using game::Name;

class PopUpListTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
        db = DataBase::GetInstance();
        window = PopUpList::Instance();
        ASSERT_NE(window, nullptr);
        // Armed once here, so a test can show one result straight away; the looping tests arm the
        // window again in each pass. A failed ASSERT in SetUp keeps the test body from running on
        // a null window.
        window->ActivatePopUpWindow();
    }
    // Paths are relative to the window's own transform. A missing child gives null, which Shown
    // does not expect, so the paths passed there must exist.
    engine::GameObject* Child(const std::string& path) const {
        engine::Transform* t = window->GetTransform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }
    bool Shown(const std::string& path) const { return Child(path)->ActiveSelf(); }
    // A copy keyed by name, which later grants do not touch, so the stock before a show can be
    // compared with the stock after it.
    std::map<Name, int> Stock() const {
        std::map<Name, int> stock;
        for (const DataBaseValue& row : db->Data()) stock[row.GetName()] = row.GetAmount();
        return stock;
    }
    // The inventory record as the store file holds it now.
    std::string StoredInventory() const {
        // Read from disk and not through Prefs, so a value still only in memory does not count as
        // stored. The record is text kept as a string inside the store's JSON, hence the searches
        // by substring.
        std::ifstream in(folder_ / "prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str())["entries"]["main_db"]["string"].get<std::string>();
    }
    // The start of a stored row, with the name as its enum number. The closing comma ends the
    // amount: without it a search for 1 would also match 12.
    static std::string Row(Name name, int amount) {
        return "{\"name\":" + std::to_string(static_cast<int>(name)) + ",\"amount\":" + std::to_string(amount) + ",";
    }

    DataBase* db = nullptr;
    PopUpList* window = nullptr;
};

TEST_F(PopUpListTest, AWinGrantsTheSeededRewardAndOneOfEachCommonStoredAtOnce) {
    const std::vector<Name> mains = db->GetIngredientsOfType(TypeOfIngridient::MAIN);
    const std::vector<Name> commons = db->GetIngredientsOfType(TypeOfIngridient::RANDOM);
    bool orders = false, random = false;
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // The draws the window makes: 60 of 100 the order's main ingredient (the wool of the fresh
        // cycle's beard elixir), otherwise one of the sixteen.
        engine::Random::InitState(seed);
        const bool fromOrder = engine::Random::Range(0, 100) < 60;
        // The second draw happens only when the first misses, and the window must draw in the same
        // order. One more draw ahead of these would shift the sequence and change the expected
        // reward.
        const Name expected = fromOrder ? Name::WoolOfTheBeast : mains[engine::Random::Range(0, 16)];
        (fromOrder ? orders : random) = true;
        const std::map<Name, int> before = Stock();

        // Seeded again so that the window starts from the state the prediction started from.
        engine::Random::InitState(seed);
        window->ActivatePopUpWindow();
        window->ShowPopUpWindow(true);
        const std::map<Name, int> after = Stock();
        // The whole stock is compared, so a grant to a wrong name fails too: a common gains 1, the
        // expected main gains 1, the rest keep their amounts.
        for (const auto& [name, amount] : after) {
            const bool common = std::find(commons.begin(), commons.end(), name) != commons.end();
            EXPECT_EQ(amount, before.at(name) + (common ? 1 : 0) + (name == expected ? 1 : 0)) << engine::EnumName(name);
        }
        // No frame runs between the show and this read, so the write has to happen within
        // ShowPopUpWindow itself.
        const std::string stored = StoredInventory();
        EXPECT_NE(stored.find(Row(expected, after.at(expected))), std::string::npos);
        for (Name common : commons) EXPECT_NE(stored.find(Row(common, after.at(common))), std::string::npos);
        EXPECT_EQ(Child("Panel/RewardIngredient")->GetComponent<engine::Image>()->GetSprite(),
                  db->GetSpriteByEnum(expected));
        EXPECT_TRUE(Shown("Panel/RewardIngredient"));
        EXPECT_TRUE(Shown("Panel/WellDoneText"));
        EXPECT_TRUE(Shown("WinShiningCircle"));
        EXPECT_FALSE(Shown("Panel/RestartButton"));
        EXPECT_TRUE(Playing("pobeda"));
    }
    // If the seeds all fell on one side, the other kind of reward would go untested while the
    // checks above still passed.
    EXPECT_TRUE(orders && random) << "the seeds reach both branches";
}

TEST_F(PopUpListTest, AWinCountsUpToFiveAndMovesTheSuggestionRound) {
    struct Case {
        int game;       // 0: unset
        int suggested;  // 0: unset
        int gameAfter;
        int suggestedAfter;
    };
    // The open game rises by one and stops at 5; the suggestion runs from 11 to 14 and then
    // returns to 11. Unset keys end at 2 and 12, as 1 and 11 would.
    const Case cases[] = {{0, 0, 2, 12}, {4, 12, 5, 13}, {5, 13, 5, 14}, {2, 14, 3, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suggested);
        // Zero writes nothing, which means unset only while the key has not been stored, so the
        // unset case has to come first.
        if (c.game) engine::Prefs::SetInt(DataBase::kCurrentOpenGameKey, c.game);
        if (c.suggested) engine::Prefs::SetInt(MapController::KEY, c.suggested);
        window->ActivatePopUpWindow();
        window->ShowPopUpWindow(true);
        EXPECT_EQ(DataBase::CurrentOpenGame(), c.gameAfter);
        EXPECT_EQ(static_cast<int>(MapController::LastPlayedGame()), c.suggestedAfter);
    }
}

TEST_F(PopUpListTest, ASecondShowOfTheSameGameGrantsNothing) {
    // This amount serves as the tally: three shows after a single activation may raise it by 1
    // only.
    const int fish = db->GetValueByName(Name::SkeletonOfFish)->GetAmount();
    window->ShowPopUpWindow(true);
    window->ShowPopUpWindow(true);
    // A loss arriving after the win does not replace it, so the restart button stays hidden.
    window->ShowPopUpWindow(false);
    EXPECT_EQ(db->GetValueByName(Name::SkeletonOfFish)->GetAmount(), fish + 1);
    EXPECT_EQ(DataBase::CurrentOpenGame(), 2);
    EXPECT_FALSE(Shown("Panel/RestartButton"));
}

TEST_F(PopUpListTest, ALossGrantsNothingOffersTheRestartAndTheMapTwoSecondsLater) {
    const std::map<Name, int> before = Stock();
    window->ShowPopUpWindow(false);
    EXPECT_EQ(Stock(), before);
    // Absent keys say more than unchanged values: a loss must not write progress at all.
    EXPECT_FALSE(engine::Prefs::HasKey(DataBase::kCurrentOpenGameKey));
    EXPECT_FALSE(engine::Prefs::HasKey(MapController::KEY));
    EXPECT_TRUE(window->IsShown());
    EXPECT_TRUE(Shown("Panel/RestartButton"));
    EXPECT_TRUE(Shown("Panel/TryAgainText"));
    EXPECT_TRUE(Shown("LoseShiningCircle"));
    EXPECT_FALSE(Shown("Panel/RewardIngredient"));
    EXPECT_TRUE(Playing("bats"));
    Seconds(1.9f);
    EXPECT_FALSE(Shown("Panel/LoseMapButton"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown("Panel/LoseMapButton"));
    EXPECT_FALSE(Shown("Panel/WinMapButton"));
}

TEST_F(PopUpListTest, ThePanelScalesInTheRaysTurnAfterItAndTheMapWaitsForTheLine) {
    engine::Transform* circle = Child("WinShiningCircle")->GetTransform();
    window->ShowPopUpWindow(true);
    Seconds(0.2f);  // growing towards 1.1 (the show eases as a whole)
    const float scale = Child("Panel")->GetTransform()->LocalScale().x;
    EXPECT_GT(scale, 0.5f);
    EXPECT_LT(scale, 1.1f);
    EXPECT_NEAR(circle->LocalEulerAngles().z, 0, 0.001f);
    Seconds(0.3f);  // the overshoot is over: the rays turn 0.3° a frame
    const float turned = circle->LocalEulerAngles().z;
    EXPECT_NE(turned, 0);
    // Compared with the angle one frame earlier, so the number of frames turned so far does not
    // matter; the minus sign fixes the direction.
    Frames(1);
    EXPECT_NEAR(circle->LocalEulerAngles().z, turned - 0.3f, 0.01f);
    Seconds(0.2f);
    // A little over 0.7 seconds in, the panel has come back from its overshoot to its full size.
    EXPECT_FLOAT_EQ(Child("Panel")->GetTransform()->LocalScale().x, 1);
    EXPECT_TRUE(QLM::AudioControllerBase::IsSoundPlaying("kx-62"));
    // After a win the map button waits for the sound to end, not for a fixed delay as after a
    // loss.
    EXPECT_FALSE(Shown("Panel/WinMapButton"));
    window->OnSuccessfullTransition();  // ignored while the line plays
    EXPECT_FALSE(QLM::SceneLoaderBase::IsLoadingLevel());
    while (QLM::AudioControllerBase::IsSoundPlaying("kx-62")) Frames(1);
    // Gives the window frames in which to notice that the sound has ended.
    Frames(2);
    EXPECT_TRUE(Shown("Panel/WinMapButton"));
}

}  // namespace
}  // namespace game
