/*
 * Drives the moving scenery of the mini-games through simulated time and presses, then checks
 * position, animation state, sound and colliders. A test describes its objects as JSON with the
 * small helpers below, hands the document to Build and steps the clock, so a check holds at a
 * known moment after the build or the press. Objects in a document find one another by a "ref"
 * that matches an "id" elsewhere in it. Presses go through TapAt at a world position, and a
 * switched-off collider is how a creature shows that it no longer listens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "game/minigames/scenery/enemy_moving_on_way.h"
#include "game/minigames/scenery/spider_controller.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using engine::Json;

Json Sprite(const char* name) {
    return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", std::string("Game/MiniGames/MiniGames#") + name}}}}}};
}
// Gives the component no "id", so nothing can refer to it; where a script needs a reference to its
// animator, the test writes the component out in full.
Json Animator(const char* controller) {
    return {{"type", "Animator"},
            {"fields", {{"runtimeAnimatorController", {{"asset", std::string("Game/MiniGames/") + controller}}}}}};
}
Json Box(float w, float h) { return {{"type", "BoxCollider2D"}, {"fields", {{"size", {w, h}}}}}; }
Json Doc(const Json& root) { return {{"objects", Json::array({root})}}; }

class SceneryPropsTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
    }
    // Reads layer 0 and does not check for a missing Animator, so pass the object that carries it,
    // not its parent.
    static std::string State(const engine::GameObject* go) {
        return go->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }
};

TEST_F(SceneryPropsTest, ACreatureOnItsWayFacesWhereItGoesAndFleesWhenPressed) {
    // A straight way of 4 units in 2 s, first to the right; the ghost's art faces left.
    engine::GameObject* way = Build(Doc(
        {{"name", "Way"},
         {"children",
          Json::array({{{"name", "P0"}, {"id", "p0"}, {"transform", {{"position", {-2, 0, 0}}}}},
                       {{"name", "P1"}, {"id", "p1"}, {"transform", {{"position", {2, 0, 0}}}}},
                       {{"name", "Ghost"},
                        {"components",
                         Json::array({Sprite("ghost"), {{"type", "BoxCollider2D"}, {"id", "col"}, {"fields", {{"size", {1, 1}}}}},
                                      {{"type", "Animator"}, {"id", "anim"}, {"fields", {{"runtimeAnimatorController", {{"asset", "Game/MiniGames/Ghost"}}}}}},
                                      {{"type", "EnemyMovingOnWay"},
                                       {"fields",
                                        {{"_movingWay", Json::array({{{"ref", "p0"}}, {{"ref", "p1"}}})},
                                         {"_movingSpeed", 2},
                                         {"_enemyType", "Ghost"},
                                         {"_wayType", "FromPointToPoint"},
                                         {"_defaultLookingDirection", "Left"},
                                         {"_startMovingDirection", "Right"},
                                         {"_enemyCollider", {{"ref", "col"}}},
                                         {"_enemyAnimator", {{"ref", "anim"}}}}}}})}}})}}));
    engine::Transform* ghost = way->GetTransform()->Find("Ghost");
    auto* mover = ghost->GetComponent<EnemyMovingOnWay>();
    // The ghost starts at x = -2 with speed 2, so after 1 s it is at -2 + 2 * 1 = 0, the middle of
    // the way.
    Seconds(1);
    // The art looks left by default, so moving right needs a mirrored sprite, which shows as a
    // negative x scale.
    EXPECT_LT(ghost->LocalScale().x, 0) << "going right, against its art";
    EXPECT_NEAR(ghost->LocalPosition().x, 0, 0.05f);
    // Now 2.5 s in all: the ghost turned at x = 2 after 2 s and has come back for half a second,
    // to about x = 1.
    Seconds(1.5f);
    EXPECT_GT(ghost->LocalScale().x, 0) << "on the way back";
    EXPECT_EQ(mover->CurrentMovingDirection(), EnemyMovingOnWay::EnemyMovingDirection::Left);

    // It was moving left when pressed, so the direction Right checked below comes from the press
    // and not from the way.
    TapAt(ghost->Position());  // fleeing right, off the screen, with a fright
    EXPECT_TRUE(Playing("fright_ghost"));
    EXPECT_EQ(mover->CurrentMovingDirection(), EnemyMovingOnWay::EnemyMovingDirection::Right);
    EXPECT_LT(ghost->LocalScale().x, 0);
    EXPECT_FALSE(ghost->GetComponent<engine::Collider2D>()->Enabled());
    const float x = ghost->Position().x;
    Seconds(0.5f);
    // A loose lower bound: the walking speed of 2 would already give 1 unit in this half second.
    EXPECT_GT(ghost->Position().x, x + 0.5f);
    TapAt(ghost->Position());  // its collider is off: nothing
    EXPECT_EQ(mover->CurrentMovingDirection(), EnemyMovingOnWay::EnemyMovingDirection::Right);
}

TEST_F(SceneryPropsTest, TheRavenAndTheScarecrowIgnorePressesUntilTheirShowIsOver) {
    // The body has to stay the first child, because the test fetches it with GetChild(0).
    engine::GameObject* raven = Build(Doc({{"name", "Raven"},
                                           {"components", Json::array({Box(1, 1), {{"type", "Raven"}}})},
                                           {"children", Json::array({{{"name", "raven_body"},
                                                                      {"components", Json::array({Sprite("raven"), Animator("Raven")})}},
                                                                     {{"name", "feather_fall"},
                                                                      {"components", Json::array({{{"type", "ParticleSystem"}}})}}})}}));
    // The two props stand 6 units apart with colliders 1 unit wide, so a tap on one cannot land on
    // the other.
    raven->GetTransform()->SetPosition({-3, 0, 0});
    engine::GameObject* crow = Build(Doc(
        {{"name", "ScareCrow"},
         {"components", Json::array({Box(1, 1), {{"type", "ScareCrow"}}})},
         {"children", Json::array({{{"name", "scarecrow_body"},
                                    {"components", Json::array({Sprite("scarecrow")})},
                                    {"children", Json::array({{{"name", "HayFall"}, {"components", Json::array({{{"type", "ParticleSystem"}}})}}})}}})}}));
    crow->GetTransform()->SetPosition({3, 0, 0});
    engine::GameObject* body = raven->GetTransform()->GetChild(0)->GetGameObject();
    engine::Transform* straw = crow->GetTransform()->Find("scarecrow_body");
    Frame();

    TapAt({-3, 0, 0});
    EXPECT_TRUE(Playing("vorona"));
    EXPECT_EQ(State(body), "varona001");
    TapAt({3, 0, 0});
    EXPECT_TRUE(Playing("barry_tap"));
    EXPECT_FALSE(raven->GetComponent<engine::Collider2D>()->Enabled());
    EXPECT_FALSE(crow->GetComponent<engine::Collider2D>()->Enabled());
    // The punch may push along either axis and in either direction, so the sum of both absolute
    // offsets is checked.
    EXPECT_GT(std::abs(straw->LocalPosition().x) + std::abs(straw->LocalPosition().y), 0);
    Seconds(0.6f);
    // The first press's sound is stopped by hand; if it played again after the next tap, that tap
    // must have been accepted.
    QLM::AudioControllerBase::StopSound("vorona");
    TapAt({-3, 0, 0});  // still fluttering: nothing
    EXPECT_FALSE(Playing("vorona"));
    // About 0.8 s after the raven's press: its collider is back and its state has moved on, while
    // the scarecrow needs another 0.2 s.
    Seconds(0.2f);  // the flutter is 0.8 s
    EXPECT_TRUE(raven->GetComponent<engine::Collider2D>()->Enabled());
    EXPECT_EQ(State(body), "varona002");
    Seconds(0.2f);  // the punch is 1 s
    EXPECT_TRUE(crow->GetComponent<engine::Collider2D>()->Enabled());
    // A punch swings around the starting offset and has to end on it, otherwise repeated presses
    // would shift the body.
    EXPECT_NEAR(straw->LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(straw->LocalPosition().y, 0, 1e-4);
}

TEST_F(SceneryPropsTest, TheSpiderComesDownSevenSecondsInThenSevenToTenAfterItWentUp) {
    // Collects the pause drawn under each seed, to show at the end that it varies.
    std::set<float> deltas;
    for (int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        // Seeding before the build makes the chosen point and the pauses the same on every run.
        engine::Random::InitState(seed);
        engine::GameObject* root = Build(Doc(
            {{"name", "Spider"},
             {"components", Json::array({{{"type", "SpiderController"},
                                          {"fields",
                                           {{"_spiderAnim", {{"ref", "anim"}}},
                                            {"_spiderPoints", Json::array({{{"ref", "a"}}, {{"ref", "b"}}})},
                                            {"_idleDuration", 3}}}}})},
             {"children",
              Json::array({{{"name", "A"}, {"id", "a"}, {"transform", {{"position", {-2, 4, 0}}}}},
                           {{"name", "B"}, {"id", "b"}, {"transform", {{"position", {2, 4, 0}}}}},
                           {{"name", "Body"},
                            {"components", Json::array({{{"type", "Animator"},
                                                         {"id", "anim"},
                                                         {"fields", {{"runtimeAnimatorController", {{"asset", "Game/MiniGames/Spider"}}}}}}})}}})}}));
        auto* spider = root->GetComponent<SpiderController>();
        engine::Transform* body = root->GetTransform()->Find("Body");
        // The checks at 6.9 s and 7.1 s enclose the first descent at 7 s.
        Seconds(6.9f);
        EXPECT_FALSE(spider->IsSpiderInScene());
        Seconds(0.2f);
        // A failure here ends the whole test, not just this seed, since the steps below need a
        // spider that has come down.
        ASSERT_TRUE(spider->IsSpiderInScene());
        EXPECT_TRUE(Playing("spider_sound"));
        const float firstX = body->Position().x;
        EXPECT_TRUE(firstX == -2 || firstX == 2);
        // A visit takes 1.5 + 3 + 1.5 = 6 s; the checks 5.9 s and 6.1 s after the spider was seen
        // enclose its end.
        Seconds(5.9f);  // down 1.5 s, hanging 3 s, up 1.5 s
        EXPECT_TRUE(spider->IsSpiderInScene());
        Seconds(0.2f);
        EXPECT_FALSE(spider->IsSpiderInScene());
        const float delta = spider->SpiderCallingDelta();
        // Comparing floats exactly is fine here, as whole numbers this small have an exact float
        // value.
        EXPECT_TRUE(delta == 7 || delta == 8 || delta == 9 || delta == 10) << delta;
        deltas.insert(delta);
        // With a pause of 7 the two checks come 6.8 s and 7.1 s after the spider was seen gone, on
        // either side of its return.
        Seconds(delta - 0.2f);
        EXPECT_FALSE(spider->IsSpiderInScene());
        Seconds(0.3f);
        EXPECT_TRUE(spider->IsSpiderInScene());
        // The points lie at x = -2 and x = 2, so the other point is the first one with its sign
        // turned.
        EXPECT_EQ(body->Position().x, -firstX) << "the other point: none twice in a row";
        // Removes this seed's spider before the next one is built, so two never run side by side.
        engine::Object::DestroyImmediate(root);
    }
    EXPECT_GT(deltas.size(), 1u) << "drawn, not fixed";
}

}  // namespace
}  // namespace game
