/*
 * Exercises three separate pieces of the game data through their visible effects: a component that
 * shows or hides its object, the seed lists with a potion record, and a statically kept root
 * object that is switched on and off.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/data/data_base.h"
#include "game/data/enable_potion.h"
#include "game/data/init_db.h"
#include "game/data/item_tables.h"
#include "game/data/potion.h"
#include "game/data/save_manager.h"
#include "game_data_fixture.h"

namespace game {
namespace {

using testing::GameDataTest;

class LegacyTest : public GameDataTest {};

// The component decides from the status at the moment it is added. The later change to
// ReturnPotion must not bring a hidden bottle back, and only a bottle left active logs True in the
// next frame.
TEST_F(LegacyTest, EnablePotionShowsItsObjectOnlyForAPotionToHandOver) {
    for (StatusGame status : {StatusGame::Shop, StatusGame::ReturnPotion, StatusGame::Cooking}) {
        DataBase::SetStatus(status);
        auto* go = engine::GameObject::Create("Bottle");
        go->AddComponent<EnablePotion>();
        EXPECT_EQ(go->ActiveSelf(), status == StatusGame::ReturnPotion) << engine::EnumName(status);
        DataBase::SetStatus(StatusGame::ReturnPotion);
        EXPECT_EQ(go->ActiveSelf(), status == StatusGame::ReturnPotion);
        log_.Clear();
        Frames(1);
        EXPECT_EQ(log_.Contains(engine::LogType::Log, "True"), status == StatusGame::ReturnPotion);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(LegacyTest, SeedListsAndPotionRecord) {
    ASSERT_EQ(InitDB::listPostions().size(), 6u);
    EXPECT_EQ(InitDB::listPostions()[5].GetName(), Name::ElixirYouth);
    EXPECT_EQ(InitDB::listPostions()[5].GetCountOtherIngridient(), 7);
    EXPECT_EQ(InitDB::ingredientsList().size(), 31u);
    // Comparing addresses proves that the list is a view of the table and not a copy.
    EXPECT_EQ(InitDB::ingredientsList().data(), std::data(item_tables::allIngridient));

    Potion potion(Name::ElixirForColds, 5, true, Name::None, 4);
    // The count is not clamped at zero: 5 - 10 gives -5.
    potion.AddCount(-10);
    EXPECT_EQ(potion.GetAmount(), -5);
}

TEST_F(LegacyTest, SaveManagerShowsAndHidesTheStoredRoot) {
    // Must come before a root is stored, as it expects the logged error.
    SaveManager::Enable();
    EXPECT_TRUE(log_.Contains(engine::LogType::Error, "no shop scene root"));
    auto* root = engine::GameObject::Create("Shop");
    SaveManager::SetDontDestroyScene(root);
    EXPECT_EQ(SaveManager::ShopScene(), root);
    EXPECT_TRUE(root->ActiveSelf());
    SaveManager::Disable();
    EXPECT_FALSE(root->ActiveSelf());
    SaveManager::Enable();
    EXPECT_TRUE(root->ActiveSelf());
}

}  // namespace
}  // namespace game
