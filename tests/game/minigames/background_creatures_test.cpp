/*
 * Sends background creatures along routes in small scenes built from JSON. A request takes a
 * creature and a route out of the controller's two free lists; the creature is switched on, walks
 * from point to point and at the end is switched off, and both go back to their lists. Skeletons
 * and ghosts share this lending and giving back but ask for routes of different lengths. As the
 * points lie 1 unit apart and the speed is 1 unit a second, a creature's x tells the seconds it
 * has walked.
 */
#include "game/minigames/scenery/background_enemy_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/scenery/bg_ghosts_controller.h"
#include "game/minigames/scenery/bg_skeleton_controller.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using engine::Json;

// One route of the test scene. The first point's name matters to the skeletons: with "Walk" in it
// the creature is drawn smaller.
struct Route {
    std::string first;  // the name of its first point
    float y;
    int points;
    const char* layer;
    const char* facing;
};

// A controller of `type` with `creatures` creatures (switched off, each with an animator) and
// routes of points 1 unit apart from x = 0 at a speed of 1 unit a second.
Json ControllerDoc(const char* type, int creatures, const std::vector<Route>& routes) {
    Json children = Json::array();
    Json pool = Json::array();
    Json ways = Json::array();
    // Each creature gets an id for its object and one for its animator, "c0" and "c0a" for the
    // first, and its pool entry refers to both. It is parked at y -10, away from the routes, so
    // that a creature that has not been sent out can be told by its place.
    for (int i = 0; i < creatures; ++i) {
        const std::string id = "c" + std::to_string(i);
        children.push_back(
            {{"name", "Creature" + std::to_string(i)},
             {"id", id},
             {"active", false},
             {"transform", {{"position", {0, -10, 0}}}},
             {"components", Json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "Game/MiniGames/MiniGames#ghost"}}}}}},
                                         {{"type", "Animator"},
                                          {"id", id + "a"},
                                          {"fields", {{"runtimeAnimatorController", {{"asset", "Game/MiniGames/Ghost"}}}}}}})}});
        pool.push_back({{"_enemyTransform", {{"ref", id}}}, {"_enemyAnimator", {{"ref", id + "a"}}}});
    }
    for (size_t r = 0; r < routes.size(); ++r) {
        Json refs = Json::array();
        Json speeds = Json::array();
        for (int p = 0; p < routes[r].points; ++p) {
            // The point names repeat from route to route, so the references use ids such as
            // "r1p2", the third point of the second route.
            const std::string id = "r" + std::to_string(r) + "p" + std::to_string(p);
            children.push_back({{"name", p == 0 ? routes[r].first : "Point" + std::to_string(p)},
                                {"id", id},
                                {"transform", {{"position", {static_cast<double>(p), routes[r].y, 0}}}}});
            refs.push_back({{"ref", id}});
            // A speed belongs to the stretch that ends at this point, so the first point has none:
            // five points give four speeds.
            if (p > 0) speeds.push_back(1);
        }
        ways.push_back({{"_routePoints", refs},
                        {"_sortingLayer", routes[r].layer},
                        {"_direction", routes[r].facing},
                        {"_startRotationZ", 0},
                        {"_speedOnStretchOfWay", speeds}});
    }
    return {{"objects", Json::array({{{"name", "Creatures"},
                                      {"components", Json::array({{{"type", type}, {"fields", {{"_enemiesPool", pool}, {"_enemyRoutes", ways}}}}})},
                                      {"children", children}}})}};
}

class BackgroundCreaturesTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
    }
    // The type's name in the JSON and T must be the same controller, or the lookup on the built
    // object does not find it.
    template <class T>
    static T* Make(const char* type, int creatures, const std::vector<Route>& routes) {
        return Build(ControllerDoc(type, creatures, routes))->template GetComponent<T>();
    }
    // The creatures now out on a route. The route points are active children of the same object,
    // so being active is not enough and the name is checked too.
    static std::vector<engine::Transform*> Walking() {
        std::vector<engine::Transform*> out;
        for (engine::Transform* t : engine::GameObject::Find("Creatures")->GetTransform()->Children())
            if (t->GetGameObject()->ActiveSelf() && t->GetGameObject()->Name().rfind("Creature", 0) == 0) out.push_back(t);
        return out;
    }
};

TEST_F(BackgroundCreaturesTest, NoTwoCreaturesWalkOneRouteAndATripsEndFreesBoth) {
    auto* skeletons = Make<BgSkeletonController>("BgSkeletonController", 3, {{"Walk0", 0, 5, "Background", "Right"}, {"Route0", 2, 5, "FarLayer", "Left"}});
    // Three requests meet three creatures but two routes. The third must leave its creature in the
    // pool, hence the one that remains there.
    for (int i = 0; i < 3; ++i) skeletons->CreateRandomBgEnemy();
    EXPECT_EQ(Walking().size(), 2u) << "the third request finds no free route";
    EXPECT_EQ(skeletons->EnemiesPool().size(), 1u);
    EXPECT_TRUE(skeletons->EnemyRoutes().empty());
    Frame();
    for (engine::Transform* t : Walking()) {
        const bool walk = t->Position().y < 1;  // on the route whose first point says "Walk"
        SCOPED_TRACE(walk ? "Walk" : "other");
        // Smaller on a "Walk" route; facing right the art's x scale turns negative.
        EXPECT_FLOAT_EQ(t->LocalScale().x, walk ? -0.35f : 0.6f);
        // The size is the same in both directions; only the x scale carries the sign for the
        // facing.
        EXPECT_FLOAT_EQ(t->LocalScale().y, walk ? 0.35f : 0.6f);
        EXPECT_EQ(t->GetComponent<engine::SpriteRenderer>()->SortingLayerName(), walk ? "Background" : "FarLayer");
    }
    Seconds(3.9f);
    EXPECT_EQ(Walking().size(), 2u);
    Seconds(0.2f);  // four stretches of 1 s: back at the end
    EXPECT_TRUE(Walking().empty());
    EXPECT_EQ(skeletons->EnemiesPool().size(), 3u);
    EXPECT_EQ(skeletons->EnemyRoutes().size(), 2u);
    // The creature and route given back can be sent out again.
    skeletons->CreateRandomBgEnemy();
    EXPECT_EQ(Walking().size(), 1u);
}

// The trip on a clock: the ghost reaches the middle point at 1 s and laughs, takes fright at 3 s,
// and moves on at about 4 s, when the fright clip of 1 s is over. It is near x 1.5 at 4.5 s and at
// the end at about 5 s. The checks stand shortly before and after these moments.
TEST_F(BackgroundCreaturesTest, AGhostLaughsTakesFrightTwoSecondsLaterAndWaitsItsFrightOut) {
    auto* ghosts = Make<BgGhostsController>("BgGhostsController", 1, {{"Start", 0, 3, "Background", "Left"}});
    ghosts->CreateRandomBgEnemy();
    engine::Transform* ghost = Walking().front();
    Seconds(1.05f);  // at the middle point
    EXPECT_TRUE(Playing("ghost_laugh"));
    EXPECT_NEAR(ghost->Position().x, 1, 1e-3);
    Seconds(1.9f);
    EXPECT_FALSE(Playing("fright_ghost"));
    Seconds(0.1f);
    EXPECT_TRUE(Playing("fright_ghost"));
    EXPECT_EQ(ghost->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "ghost_fright");
    Seconds(0.9f);  // the fright clip (1 s) + 2 s after the arrival
    EXPECT_NEAR(ghost->Position().x, 1, 1e-3);
    Seconds(0.6f);
    EXPECT_NEAR(ghost->Position().x, 1.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_TRUE(Walking().empty());
    EXPECT_EQ(ghosts->EnemiesPool().size(), 1u);
}

TEST_F(BackgroundCreaturesTest, ARouteOfAnotherLengthGivesItsCreatureAndItselfBack) {
    auto* skeletons = Make<BgSkeletonController>("BgSkeletonController", 1, {{"Walk0", 0, 3, "Background", "Right"}});
    skeletons->CreateRandomBgEnemy();  // a skeleton needs five points
    EXPECT_TRUE(Walking().empty());
    EXPECT_EQ(skeletons->EnemiesPool().size(), 1u);
    EXPECT_EQ(skeletons->EnemyRoutes().size(), 1u);
    // The refused creature is at its parking place, not left at the start of the route.
    EXPECT_FLOAT_EQ(skeletons->EnemiesPool().front().EnemyTransform()->Position().y, -10);
    auto* ghosts = Make<BgGhostsController>("BgGhostsController", 1, {{"Start", 0, 3, "Background", "Left"}});
    // The three points that suit a ghost on its ordinary trip are too few for a flying one. Both
    // scenes' roots are called "Creatures", so the pool is asked here and not Walking.
    ghosts->CreateRandomFlyingGhost();  // a flying ghost five
    EXPECT_EQ(ghosts->EnemiesPool().size(), 1u);
}

}  // namespace
}  // namespace game
