#include "game/minigames/finder/hidden_object_scene.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "game/data/data_base.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/field/enemy.h"
#include "game/minigames/finder/plompy_controller.h"
#include "minigames_fixture.h"

namespace game {
namespace {

class HiddenObjectSceneTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenFrame();
        game = engine::GameObject::FindObjectOfType<testing::FrameFieldGame>();
        heroine = game->PlompyCharacter()->GetTransform()->Position();
    }
    // An enemy on the field at the world point, offset from the heroine.
    testing::TestEnemy* AddEnemy(float dx, float dy) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->SetTag("Enemy");
        go->GetTransform()->SetPosition(heroine + engine::Vector3{dx, dy, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        auto* enemy = go->AddComponent<testing::TestEnemy>();
        Field()->ActiveParts().front()->EnemyOnThisPart().emplace_back(enemy);
        Field()->AllEnemiesOnField().emplace_back(enemy);
        return enemy;
    }
    static engine::GameObject* Window(const std::string& path) {
        return PopUpList::Instance()->GetTransform()->Find(path)->GetGameObject();
    }

    testing::FrameFieldGame* game = nullptr;
    engine::Vector3 heroine;
};

TEST_F(HiddenObjectSceneTest, TheEnemyToWakeIsTheNearestToAPointSevenAheadOfTheHeroine) {
    EXPECT_EQ(game->GetClosestEnemy(), nullptr);
    testing::TestEnemy* above = AddEnemy(7, 1);
    AddEnemy(7, -1);  // as near: the earlier one wins
    EXPECT_EQ(game->GetClosestEnemy(), above);
    testing::TestEnemy* behind = AddEnemy(-0.5f, 0);  // 7.5 away, behind her: distance counts, not direction
    EXPECT_EQ(game->GetClosestEnemy(), above);
    above->GetTransform()->SetPosition(heroine + engine::Vector3{7, 8, 0});
    Field()->AllEnemiesOnField()[1]->GetTransform()->SetPosition(heroine + engine::Vector3{7, -8, 0});
    EXPECT_EQ(game->GetClosestEnemy(), behind);
}

TEST_F(HiddenObjectSceneTest, AfterSevenQuietSecondsTheClosestEnemyWakesNeverWhileAnotherIsAwake) {
    testing::TestEnemy* near = AddEnemy(6, 0);
    testing::TestEnemy* far = AddEnemy(12, 3);
    Seconds(6.8f);  // the wake clock started when she entered the field, on the first frame
    EXPECT_EQ(near->wakes, 0);
    Seconds(0.3f);
    EXPECT_EQ(near->wakes, 1);
    EXPECT_TRUE(game->GetComponent<testing::FrameFieldGame>()->LastEnemyActivatedTime() > 6.9f);
    Seconds(8);
    EXPECT_EQ(near->wakes + far->wakes, 1);  // awake: nobody else wakes
    near->DeactivateEnemy();
    game->UpdateLastEnemyActivatedTime();  // the enemy's own calming restarts the clock
    Seconds(6.9f);
    EXPECT_EQ(near->wakes, 1);
    Seconds(0.2f);
    EXPECT_EQ(near->wakes, 2);
}

// A pooled enemy stays in the list of every enemy put on the field, once per placing.
TEST_F(HiddenObjectSceneTest, OnlyEnemiesStandingOnTheFieldWakeAndTheEndCalmsEachOnce) {
    testing::TestEnemy* pooled = AddEnemy(7, 0);  // nearest, but back in the pool
    std::erase(Field()->ActiveParts().front()->EnemyOnThisPart(), pooled);
    testing::TestEnemy* standing = AddEnemy(9, 0);
    Field()->AllEnemiesOnField().emplace_back(standing);
    EXPECT_EQ(game->GetClosestEnemy(), standing);
    Seconds(7.1f);
    EXPECT_EQ(pooled->wakes, 0);
    EXPECT_EQ(standing->wakes, 1);
    pooled->ActivateEnemy();
    game->TimeIsOverHandler();
    EXPECT_EQ(standing->calms, 1);
    EXPECT_EQ(pooled->calms, 0);
}

TEST_F(HiddenObjectSceneTest, ATapPutsAnAwakeEnemyToSleepAndWakesASleepingOneOnlyWhenNoneIsAwake) {
    testing::TestEnemy* a = AddEnemy(1.8f, 2.0f);  // clear of the field's objects
    testing::TestEnemy* b = AddEnemy(1.8f, 3.2f);
    Frames(1);
    Tap(a->GetGameObject());
    EXPECT_TRUE(a->IsActivated());
    EXPECT_TRUE(Playing("knopka"));
    Tap(b->GetGameObject());
    EXPECT_FALSE(b->IsActivated());  // a is awake
    Tap(a->GetGameObject());
    EXPECT_FALSE(a->IsActivated());
    Tap(b->GetGameObject());
    EXPECT_TRUE(b->IsActivated());
    QLM::AudioControllerBase::StopSound("knopka");
    TapAt(heroine + engine::Vector3{1.8f, 2.6f, 0});  // between them: nothing there
    EXPECT_FALSE(Playing("knopka"));
}

TEST_F(HiddenObjectSceneTest, TheEndStopsTheGameAndTwoEndsOpenTheWindowOnceWithTheLastOutcome) {
    TimeController* dial = TimeController::Instance();
    game->TimeIsOverHandler();
    EXPECT_FALSE(dial->IsCounting());
    EXPECT_FALSE(Field()->WorldCanMoving());
    EXPECT_FALSE(game->PlompyCharacter()->GetComponent<engine::Collider2D>()->Enabled());
    Frames(1);
    EXPECT_EQ(game->PlompyCharacter()->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "idle");
    Seconds(0.5f);
    EXPECT_FALSE(PopUpList::Instance()->IsShown());
    game->AllElementsFoundHandler();  // an object accepted in time completes the set while the camera moves
    Seconds(0.6f);
    EXPECT_TRUE(PopUpList::Instance()->IsShown());
    EXPECT_TRUE(Window("Panel/WellDoneText")->ActiveSelf());
    EXPECT_FALSE(Window("Panel/TryAgainText")->ActiveSelf());
    Seconds(1);
    EXPECT_EQ(DataBase::CurrentOpenGame(), 2);  // one grant
    EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), 5);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->GetTransform()->Position().y, 0);
}

TEST_F(HiddenObjectSceneTest, ARestartLeavesNothingOfTheOldRunBehind) {
    game->TimeIsOverHandler();
    Seconds(1.2f);
    ASSERT_TRUE(Window("Panel/RestartButton")->ActiveSelf());
    EXPECT_TRUE(Playing("bats"));
    PopUpList::Instance()->OnRestartReward();
    EXPECT_FALSE(Playing("bats"));  // released at once, as a transition would
    Frames(2);
    auto* next = engine::GameObject::FindObjectOfType<testing::FrameFieldGame>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, game);
    TimeController* dial = TimeController::Instance();
    EXPECT_EQ(dial->TimeIsOverEvent.Count(), 1);  // the new game's handler only
    Seconds(3);  // the old loss's map button call would have come by now
    EXPECT_FALSE(Window("Panel/LoseMapButton")->ActiveSelf());
    EXPECT_FALSE(PopUpList::Instance()->IsShown());
    EXPECT_TRUE(dial->IsCounting());
    EXPECT_NEAR(dial->LeftTime(), 60 - 3, 0.2f);
}

}  // namespace
}  // namespace game
