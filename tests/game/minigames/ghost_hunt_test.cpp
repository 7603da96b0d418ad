/*
 * Plays the ghost hunt through whole engine frames and reads back positions, counts, points,
 * sounds and windows. Most tests work on a small scene: HuntDoc describes it in JSON, OpenHunt
 * builds it, runs one frame and fills the shared pointers, and the test then queues pointer events
 * and lets time pass. A queued touch waits for the next frame, and the suction spot starts
 * inactive, so a test that needs it must switch it on before holding the finger down. The last two
 * tests load the shipped scene instead, where the briefing leads up to the dial and the spot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/pool/pool_manager.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/data_base.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/ghost_hunt/ghost.h"
#include "game/minigames/ghost_hunt/ghosts_collection_controller.h"
#include "game/minigames/ghost_hunt/mimic.h"
#include "game/minigames/ghost_hunt/plompy_with_cleaner.h"
#include "game/minigames/ghost_hunt/rear_sight.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using engine::Json;
using engine::Vector3;

// The name doubles as the id that HuntDoc refers to, so the waypoints of one scene need different
// names. The side is a field of its own, not worked out from x, so the caller has to give the two
// in agreement.
Json Waypoint(const std::string& name, float x, float y, const char* side) {
    return {{"name", name},
            {"id", name},
            {"transform", {{"position", {x, y, 0}}}},
            {"components", Json::array({{{"type", "GhostWaypoint"}, {"fields", {{"side", side}}}}})}};
}

// A hunt of the test's own: the heroine tagged "scripts" with the hunt (one ghost template, a
// long cooldown so that only the first ghost comes by itself) and the cleaner's mouth at (−5, −2);
// the suction spot, inactive, with its pool of swirls; and the waypoints given.
Json HuntDoc(const Json& waypoints, float cooldown = 100) {
    // The waypoints go in twice: here as references by id for the controller's list, and at the
    // end as the child objects those references point to. An empty array leaves out both, which
    // gives a hunt with no waypoints.
    Json refs = Json::array();
    for (const Json& w : waypoints) refs.push_back({{"ref", w["id"]}});
    Json children = Json::array(
        {{{"name", "Wembi"},
          {"tag", "scripts"},
          {"components",
           Json::array(
               {{{"type", "Animator"},
                 {"id", "wembi"},
                 {"fields", {{"runtimeAnimatorController", {{"asset", "Game/MiniGames/GhostHunt/PlompyCleaner"}}}}}},
                {{"type", "PlompyWithCleaner"}},
                {{"type", "GhostsCollectionController"},
                 {"fields",
                  {{"rearSight", {{"ref", "spot"}}},
                   {"wembiAnimator", {{"ref", "wembi"}}},
                   {"ghostPrefabs", Json::array({{{"asset", "Game/MiniGames/GhostHunt/Ghost"}}})},
                   {"ghostCooldown", cooldown},
                   {"waypoints", refs}}}}})},
          {"children",
           Json::array({{{"name", "Mouth"}, {"id", "mouth"}, {"transform", {{"position", {0.6, 0.3, 0}}}}}})},
          {"transform", {{"position", {-5.6, -2.3, 0}}}}},
         {{"name", "RearSight"},
          {"id", "spot"},
          {"active", false},
          {"tag", "cleanerMouth"},
          {"components",
           Json::array({{{"type", "SpriteRenderer"},
                         {"fields", {{"sprite", {{"asset", "Game/MiniGames/GhostHunt/GhostHunt#suction_spot"}}}}}},
                        {{"type", "Rigidbody2D"}, {"fields", {{"bodyType", "Kinematic"}}}},
                        {{"type", "CircleCollider2D"}, {"fields", {{"isTrigger", true}, {"radius", 0.8}}}},
                        {{"type", "RearSight"},
                         {"fields",
                          {{"_plompyAnimator", {{"ref", "wembi"}}},
                           {"intakePoint", {{"ref", "mouth"}}},
                           {"vortexPrefab", {{"asset", "Game/MiniGames/GhostHunt/Vortex"}}}}}}})}},
         {{"name", "Vortex"},
          {"components",
           Json::array(
               {{{"type", "SpawnPool"},
                 {"fields",
                  {{"poolName", "Vortex"},
                   {"prefabs", Json::array({{{"prefab", {{"asset", "Game/MiniGames/GhostHunt/Vortex"}}}}})}}}}})}}});
    for (const Json& w : waypoints) children.push_back(w);
    return {{"objects", Json::array({{{"name", "Hunt"}, {"children", children}}})}};
}

// Holds the parts of the hunt that the tests work with. The pointers are plain ones into the scene
// OpenHunt built last, so once root is destroyed, hunt and spot must not be used until OpenHunt
// has run again.
class GhostHuntTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenEmptyScene();
    }
    // The hunt after its first frame.
    GhostsCollectionController* OpenHunt(const Json& waypoints, float cooldown = 100) {
        root = Build(HuntDoc(waypoints, cooldown));
        Frame();
        hunt = root->GetComponentInChildren<GhostsCollectionController>();
        // The spot is inactive in HuntDoc, so this lookup passes true to take in inactive objects
        // as well.
        spot = root->GetComponentInChildren<RearSight>(true);
        bar = ProgressBar::Instance();
        return hunt;
    }
    // A hunt with one waypoint on each side at height 1: the ghost that comes 0.5 s after the
    // start; the spot switched on already.
    Ghost* OpenHuntWithOneGhost() {
        // Both sides need a waypoint because a ghost enters at one and leaves at the other. With
        // the cooldown left at 100 s no second ghost follows during a test, so the search below
        // can only find the first one; it gives null if none came.
        OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}));
        spot->GetGameObject()->SetActive(true);
        Seconds(0.5f);
        return engine::GameObject::FindObjectOfType<Ghost>();
    }
    // The finger held where the spot sits at the world point.
    static void HoldSpotAt(const Vector3& world) {
        // The spot sits one unit left of the finger and one above it, so the finger goes one unit
        // right and one down: for a spot at (0, 1) it touches the world point (1, 0).
        const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world - Vector3{-1, 1, 0});
        engine::Input::QueuePointerDown({screen.x, screen.y});
    }
    // The release is queued where the pointer already is, so lifting adds no movement of its own.
    static void Lift() {
        const Vector3 at = engine::Input::MousePosition();
        engine::Input::QueuePointerUp({at.x, at.y});
    }
    PopUpList* Window() const { return PopUpList::Instance(); }
    // A child that cannot be found counts as not shown. ActiveSelf reads the text's own flag, not
    // its parents', so this tells which text was picked, while IsShown tells whether the window is
    // up.
    bool WindowShows(const char* text) const {
        engine::Transform* t = Window()->GetTransform()->Find(std::string("Panel/") + text);
        return t && t->GetGameObject()->ActiveSelf();
    }

    engine::GameObject* root = nullptr;
    GhostsCollectionController* hunt = nullptr;
    RearSight* spot = nullptr;
    ProgressBar* bar = nullptr;
};

// ---- the crossing ----

TEST_F(GhostHuntTest, GhostsLeaveOnTheOppositeSideMirroredGoingRight) {
    // Each side has two waypoints at one x and two heights, so a start x is either -10 or 10, and
    // finding both values among the ghosts proves that both sides are used.
    OpenHunt(Json::array({Waypoint("L1", -10, 0, "Left"), Waypoint("L2", -10, 2, "Left"),
                          Waypoint("R1", 10, 1, "Right"), Waypoint("R2", 10, 3, "Right")}));
    // Stops the timed spawns; otherwise the hunt's own first ghost would join the 24 made by hand
    // and upset the exact counts below.
    hunt->CancelInvoke();
    struct Crossing {
        // A ghost destroys itself at the end of its flight, and the Ref then tests false, which a
        // plain pointer could not show. lastX keeps the last position seen, since none can be
        // asked for afterwards.
        engine::Ref<Ghost> ghost;
        float startX, startY, lastX = 0;
    };
    std::vector<Crossing> crossings;
    for (int i = 0; i < 24; ++i) {
        hunt->SpawnGhost();
        // The new ghost is taken to be the last in the list, so this has to be read straight after
        // its spawn.
        Ghost* ghost = engine::GameObject::FindObjectsOfType<Ghost>().back();
        const Vector3 at = ghost->GetTransform()->Position();
        crossings.push_back({engine::Ref(ghost), at.x, at.y});
    }
    EXPECT_EQ(hunt->ghostsCount, 24);
    std::set<float> entries;
    for (const Crossing& c : crossings) entries.insert(c.startX);
    EXPECT_EQ(entries.size(), 2u) << "the seed sends ghosts in from both sides";

    Frame();
    for (const Crossing& c : crossings) {
        SCOPED_TRACE(c.startX);
        const bool goingRight = c.startX < 0;
        EXPECT_FLOAT_EQ(c.ghost->GetTransform()->LocalScale().x, goingRight ? -1 : 1);
        EXPECT_NEAR(std::abs(c.ghost->GetTransform()->Position().y - c.startY), 0, 2.25f);
    }
    // Each flies for 1 / speed = 10 s; the last position seen is on the other side.
    for (int frame = 0; frame < 10 * 60 + 10; ++frame) {
        // The position is read before the frame that may remove the ghost. The flight covers 20
        // units in 10 s, about 0.033 a frame, so the last reading can fall one such step short of
        // the far side; the tolerance of 0.05 leaves room for it. The loop runs ten frames longer
        // than the flight.
        for (Crossing& c : crossings)
            if (c.ghost) c.lastX = c.ghost->GetTransform()->Position().x;
        Frame();
    }
    for (const Crossing& c : crossings) {
        SCOPED_TRACE(c.startX);
        EXPECT_FALSE(c.ghost);
        EXPECT_NEAR(c.lastX, -c.startX, 0.05f);
    }
    EXPECT_EQ(hunt->ghostsCount, 0) << "each ghost counted out once";
}

TEST_F(GhostHuntTest, TheBobStartsAtTheEntryHeightGoingDownAndKeepsToItsRange) {
    Ghost* ghost = OpenHuntWithOneGhost();
    ASSERT_NE(ghost, nullptr);
    engine::Transform* t = ghost->GetTransform();
    EXPECT_NEAR(t->Position().y, 1, 0.1f);
    Frame();
    EXPECT_LT(t->Position().y, 1);
    // Both extremes start from the entry height of 1 and are widened once a frame for 180 frames,
    // which is three seconds.
    float low = 1, high = 1;
    for (int i = 0; i < 180; ++i) {
        Frame();
        low = std::min(low, t->Position().y);
        high = std::max(high, t->Position().y);
    }
    // The upper limits hold the bob within kBobMax of the entry height. The last check asks for
    // the opposite: the ghost must really have swung at least kBobMin to either side, less a
    // little because a turning point can fall between two frames.
    EXPECT_GE(low, 1 - Ghost::kBobMax - 0.01f);
    EXPECT_LE(high, 1 + Ghost::kBobMax + 0.01f);
    EXPECT_GE(high - low, 2 * Ghost::kBobMin - 0.05f) << "three seconds cover a whole swing";
}

// ---- the suction spot ----

TEST_F(GhostHuntTest, ASecondInTheSpotCatchesTheGhostIntoTheCleaner) {
    Ghost* ghost = OpenHuntWithOneGhost();
    // The spot waits at the ghost's entry height in the middle of its path. From 10 units away at
    // 2 units a second the ghost would need 5 s to reach the centre, so the 6 s limit below is
    // enough for it to meet the spot.
    HoldSpotAt({0, 1, 0});
    Frame();
    EXPECT_NEAR(spot->GetTransform()->Position().x, 0, 0.01f);
    ASSERT_TRUE(FramesUntil([&] { return !engine::Tweens::IsTweening(ghost->GetTransform(), true); }, 6))
        << "the ghost stops in the spot";
    EXPECT_TRUE(ghost->GetComponentInChildren<engine::Animator>()->GetBool(Ghost::kHold));
    EXPECT_TRUE(ghost->TempGhostSound() == "ghost1" || ghost->TempGhostSound() == "ghost2");
    EXPECT_TRUE(Playing(ghost->TempGhostSound()));
    // Holding stops the bob as well as the flight, so the whole position has to stay equal, not
    // just x.
    const Vector3 held = ghost->GetTransform()->Position();
    // The two waits straddle the catch time of one second: 0.9 s in, the ghost is still only held,
    // and at 1.05 s it is taken.
    Seconds(0.9f);
    EXPECT_EQ(ghost->GetTransform()->Position(), held);
    EXPECT_FALSE(ghost->IsIntaken());
    Seconds(0.15f);
    EXPECT_TRUE(ghost->IsIntaken());
    // The point is scored when the ghost is taken, before it has flown to the mouth; the hunt's
    // count of ghosts is checked only after that flight.
    EXPECT_EQ(bar->TotalPoints(), 1);
    // The ghost is destroyed during the next wait, so from here on only the Ref may be asked about
    // it.
    engine::Ref<Ghost> caught(ghost);
    Seconds(1.05f);
    EXPECT_FALSE(caught) << "flown into the cleaner's mouth";
    EXPECT_EQ(hunt->ghostsCount, 0);
    Lift();
    Frame();
    EXPECT_EQ(spot->GetTransform()->Position(), RearSight::kParked);
}

TEST_F(GhostHuntTest, LiftingTheFingerParksTheSpotAndFreesAHeldGhost) {
    Ghost* ghost = OpenHuntWithOneGhost();
    HoldSpotAt({0, 1, 0});
    ASSERT_TRUE(FramesUntil([&] { return !engine::Tweens::IsTweening(ghost->GetTransform(), true); }, 6));
    // Half a second is short of the full second a catch takes, so the ghost is still only held
    // when the finger lifts.
    Seconds(0.5f);
    const Vector3 held = ghost->GetTransform()->Position();
    // Freeing takes two frames: the first handles the release and moves the spot away, the second
    // delivers the trigger's exit to the ghost.
    Lift();
    Frame();
    EXPECT_EQ(spot->GetTransform()->Position(), RearSight::kParked);
    Frame();  // the exit of the trigger frees it
    EXPECT_FALSE(ghost->GetComponentInChildren<engine::Animator>()->GetBool(Ghost::kHold));
    Seconds(1);
    const Vector3 on = ghost->GetTransform()->Position();
    // The difference is signed: a ghost crossing 20 units in 10 s gains 2 units of x in this
    // second when it flies to the right.
    EXPECT_NEAR(on.x - held.x, 2, 0.1f) << "the flight goes on at its speed";
    EXPECT_NE(on.y, held.y) << "and so does the bob";
    EXPECT_FALSE(ghost->IsIntaken());
    EXPECT_EQ(bar->TotalPoints(), 0);
    EXPECT_EQ(hunt->ghostsCount, 1);
}

TEST_F(GhostHuntTest, AGhostCaughtAfterAFullBarScoresNothingButIsSuckedIn) {
    Ghost* ghost = OpenHuntWithOneGhost();
    // The bar is filled before the ghost reaches the spot, so the catch happens after the goal was
    // met. The total must then stay at kPointsToWin instead of going one above it.
    bar->AddPoints(GhostsCollectionController::kPointsToWin);
    HoldSpotAt({0, 1, 0});
    engine::Ref<Ghost> ref(ghost);
    // Up to 5 s of flight and 1 s of holding fit into the 7 s limit. The Ref is tested first
    // because the ghost may be gone by the time the condition runs.
    ASSERT_TRUE(FramesUntil([&] { return ref && ref->IsIntaken(); }, 7));
    EXPECT_EQ(bar->TotalPoints(), GhostsCollectionController::kPointsToWin);
    Seconds(1.05f);
    EXPECT_FALSE(ref);
}

TEST_F(GhostHuntTest, AHeldFingerGivesASwirlAtOnceThenOneEveryDelayAndLiftingKeepsTheTimer) {
    OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}));
    spot->GetGameObject()->SetActive(true);
    // The pool is looked up by name, so the poolName given in HuntDoc has to match kVortexPool.
    engine::SpawnPool* pool = engine::PoolManager::Get(RearSight::kVortexPool);
    ASSERT_NE(pool, nullptr);
    auto out = [&] { return static_cast<int>(pool->Spawned().size()); };
    HoldSpotAt({0, 0, 0});
    Frame();
    EXPECT_EQ(out(), 1);
    // The timer drains over the frames after the swirl: 0.5 s of frames, then the next one.
    Frames(30);
    EXPECT_EQ(out(), 1);
    // At 60 frames a second 30 frames use up the 0.5 s delay, and the swirl itself comes on the
    // frame after, the 31st.
    Frames(1);
    EXPECT_EQ(out(), 2);
    Frames(10);
    // Ten frames into the new delay about 0.33 s should be left. The value is compared exactly
    // after the lift, because the timer must stand still while no finger is down, not merely run
    // slower.
    const float left = spot->VortexTimer();
    EXPECT_GT(left, 0);
    Lift();
    Seconds(1.5f);
    EXPECT_EQ(spot->VortexTimer(), left);
    // Every swirl flies into the cleaner's mouth and goes back to the pool.
    EXPECT_EQ(out(), 0);
    HoldSpotAt({0, 0, 0});
    Frame();
    EXPECT_EQ(out(), 0) << "the next touch waits for the rest of the timer";
}

TEST_F(GhostHuntTest, TheHeroineSucksOnEveryTouchAndWalksWhenItEnds) {
    OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}));
    spot->GetGameObject()->SetActive(true);
    // The heroine's Animator is the only one in HuntDoc, and the hunt and the spot both refer to
    // it.
    auto* wembi = root->GetComponentInChildren<engine::Animator>();
    auto state = [&] { return wembi->GetCurrentAnimatorStateInfo(0).name; };
    HoldSpotAt({3, 3, 0});
    Seconds(0.3f);
    EXPECT_EQ(state(), "sucking");
    Lift();
    Seconds(0.3f);
    EXPECT_EQ(state(), "walk");
}

// ---- the end ----

// The ends of a hunt with one ghost still out: what happens, in order, and the window it opens.
struct EndCase {
    const char* name;
    std::vector<std::string> steps;  // "dial out", "bar full", "ghost gone", "wait"
    bool shows;
    bool win;
};

TEST_F(GhostHuntTest, OneEndRunsAndABarFullBeforeTheWindowWins) {
    const EndCase cases[] = {
        {"a full bar wins once the last ghost is gone", {"bar full", "wait", "ghost gone", "wait"}, true, true},
        {"the end waits for the last ghost", {"bar full", "wait", "wait"}, false, false},
        {"the dial running out loses", {"dial out", "ghost gone", "wait"}, true, false},
        {"a bar filled while a lost game waits wins",
         {"dial out", "wait", "bar full", "ghost gone", "wait"},
         true,
         true},
        {"a win stays a win when the dial runs out too", {"bar full", "dial out", "ghost gone", "wait"}, true, true},
        {"a bar filled after the lost window changes nothing",
         {"dial out", "ghost gone", "wait", "bar full", "wait"},
         true,
         false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}));
        // No real ghost is needed: with the spawns stopped, the count alone stands for a ghost
        // still out, and setting it to 0 later plays its leaving.
        hunt->CancelInvoke();
        hunt->ghostsCount = 1;
        const int games = DataBase::CurrentOpenGame();
        for (const std::string& step : c.steps) {
            // A count of zero seconds runs the dial out. The bar's event is raised directly, so no
            // points are added. In the fourth case the dial runs out while the count is still 1,
            // the bar fills during that wait, and only then does the count drop to 0, so the hunt
            // ends as a win.
            if (step == "dial out") TimeController::Instance()->StartCount(0);
            if (step == "bar full") bar->OnMaxPointsReached.Invoke();
            if (step == "ghost gone") hunt->ghostsCount = 0;
            if (step == "wait") Seconds(1);
        }
        EXPECT_EQ(Window()->IsShown(), c.shows);
        EXPECT_EQ(WindowShows("WellDoneText"), c.shows && c.win);
        EXPECT_EQ(WindowShows("TryAgainText"), c.shows && !c.win);
        // A win opens one more game in the saved progress; a loss or an end still waiting leaves
        // the number as it was.
        EXPECT_EQ(DataBase::CurrentOpenGame(), games + (c.shows && c.win ? 1 : 0));
        EXPECT_EQ(spot->GetGameObject()->ActiveSelf(), false);
        // The old hunt has to go before the next case opens its own, or it would still be there to
        // answer the shared dial and bar.
        engine::Object::DestroyImmediate(root);
        Frame();
    }
}

TEST_F(GhostHuntTest, TheEndingStopsTheGhostsButTheSpotCatchesThoseLeft) {
    OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}), 1);
    spot->GetGameObject()->SetActive(true);
    // With a cooldown of 1 s the ghosts come about 0.5 s and 1.5 s after the start, so at least
    // two are out by now.
    Seconds(2);
    const int out = hunt->ghostsCount;
    EXPECT_GE(out, 2);
    bar->OnMaxPointsReached.Invoke();
    EXPECT_FALSE(TimeController::Instance()->IsCounting());
    Seconds(3);
    // Three more seconds would have brought about three more ghosts. None of the first ones can
    // have left yet, since a crossing takes 10 s, so the end is still waiting and the window stays
    // closed.
    EXPECT_LE(hunt->ghostsCount, out) << "no new ghosts";
    EXPECT_TRUE(spot->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Window()->IsShown());
    // No finger is down, so the count falls as the ghosts finish their flights. The youngest needs
    // about 6.5 s more, which fits into the 10 s.
    ASSERT_TRUE(FramesUntil([&] { return hunt->ghostsCount == 0; }, 10));
    Frame();
    EXPECT_FALSE(spot->GetGameObject()->ActiveSelf());
    Seconds(0.55f);
    EXPECT_TRUE(WindowShows("WellDoneText"));
}

TEST_F(GhostHuntTest, BadSceneDataSkipsTheSpawnWithAnError) {
    struct Bad {
        const char* name;
        Json waypoints;
        const char* message;
    };
    const Bad cases[] = {
        {"no waypoint on the far side", Json::array({Waypoint("Left", -10, 1, "Left")}), "no waypoint on the far side"},
        {"no waypoints", Json::array(), "no waypoints"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        OpenHunt(c.waypoints);
        // The spawn is called by hand because only one frame has run and the first ghost is not
        // due yet. A failed spawn must log its message and leave the count alone, or the end would
        // wait for a ghost that never existed.
        hunt->SpawnGhost();
        EXPECT_EQ(hunt->ghostsCount, 0);
        EXPECT_TRUE(log_.Contains(c.message));
        engine::Object::DestroyImmediate(root);
    }
    OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}));
    // The tag is taken away after the hunt has started, so the controller and its waypoints are
    // all in order and only the search by tag fails.
    root->GetTransform()->Find("Wembi")->GetGameObject()->SetTag("Untagged");
    hunt->SpawnGhost();
    EXPECT_EQ(hunt->ghostsCount, 0);
    EXPECT_TRUE(log_.Contains("no hunt on an object tagged \"scripts\""));
}

// ---- the heroine and the mimic ----

TEST_F(GhostHuntTest, SixHappySoundsInARowAreSixDifferentOnes) {
    OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}));
    auto* heroine = root->GetComponentInChildren<PlompyWithCleaner>();
    std::set<std::string> heard;
    for (int i = 0; i < 6; ++i) {
        heroine->PlayRandomHappySound();
        for (int n = 1; n <= 6; ++n)
            if (Playing("catch" + std::to_string(n))) heard.insert("catch" + std::to_string(n));
        for (int n = 1; n <= 6; ++n) QLM::AudioControllerBase::StopSound("catch" + std::to_string(n));
    }
    // Six draws from six sounds give a set of six only if none repeats; a single repeat would
    // leave five.
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(GhostHuntTest, AFallingMimicIsNotSuckedInOnlyOneOnTheGround) {
    OpenHunt(Json::array({Waypoint("Left", -10, 1, "Left"), Waypoint("Right", 10, 1, "Right")}));
    // Keeps ghosts out of the spot, so the points counted below come from the mimic alone.
    hunt->CancelInvoke();
    spot->GetGameObject()->SetActive(true);
    Build({{"objects",
            Json::array(
                {{{"name", "Ground"},
                  {"tag", "ground"},
                  {"transform", {{"position", {0, -3, 0}}}},
                  {"components", Json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", {40, 1}}}}}})}}})}});
    // The ground's top is at -2.5, so the mimic's box, one unit high, touches it with its centre
    // at -2. It starts at 3 and passes the spot at height 1 on the way.
    engine::GameObject* creature = Build(
        {{"objects",
          Json::array({{{"name", "Mimic"},
                        {"transform", {{"position", {0, 3, 0}}}},
                        {"components",
                         Json::array({{{"type", "SpriteRenderer"}},
                                      {{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0.2}}}},
                                      {{"type", "BoxCollider2D"}, {"fields", {{"isTrigger", true}, {"size", {1, 1}}}}},
                                      {{"type", "Mimic"}, {"fields", {{"points", 2}}}}})}}})}});
    auto* mimic = creature->GetComponent<Mimic>();
    engine::Ref<Mimic> ref(mimic);
    // The spot waits in its way down and stays there while it passes.
    HoldSpotAt({0, 1, 0});
    Seconds(0.5f);
    ASSERT_TRUE(FramesUntil([&] { return mimic->OnGround(); }, 5));
    // The turning over is a tween with an id of its own, apart from the walk, which runs on the
    // transform. No turning here means that passing through the spot in the air started nothing.
    EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(mimic->RotationId())));
    EXPECT_TRUE(engine::Tweens::IsTweening(mimic->GetTransform(), true)) << "it walks";
    EXPECT_EQ(mimic->GetTransform()->EulerAngles().z, 0);
    // Entered again on the ground, it turns over and scores.
    Lift();
    Frames(2);
    HoldSpotAt(mimic->GetTransform()->Position());
    Frames(2);
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(mimic->RotationId())));
    // Released after about half a second, the mimic is not caught; the last hold runs from the
    // start for 1.1 s and brings the 2 points set in its field.
    Seconds(0.5f);
    const Vector3 at = mimic->GetTransform()->Position();
    Lift();
    Frames(2);
    EXPECT_EQ(mimic->GetTransform()->EulerAngles().z, 0) << "released, back on its feet";
    Seconds(0.2f);
    EXPECT_NE(mimic->GetTransform()->Position().x, at.x) << "and walking on";
    EXPECT_EQ(bar->TotalPoints(), 0);
    HoldSpotAt(mimic->GetTransform()->Position());
    Seconds(1.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(bar->TotalPoints(), 2);
}

// ---- the shipped scene ----

TEST_F(GhostHuntTest, TheShippedHuntBriefsThenSwitchesTheSpotOnAndCounts40Seconds) {
    OpenScene("GhostsCollection");
    auto* game = engine::GameObject::FindObjectOfType<GhostsCollectionController>();
    ASSERT_NE(game, nullptr);
    // An inactive object may not be found by name, so the check below accepts both a null result
    // and an inactive spot.
    engine::GameObject* spotObject = engine::GameObject::Find("RearSight");
    Seconds(1);
    EXPECT_GT(game->ghostsCount, 0) << "ghosts fly during the briefing";
    EXPECT_TRUE(Playing(GhostsCollectionController::kBriefingLine));
    EXPECT_FALSE(spotObject && spotObject->ActiveSelf());
    EXPECT_FALSE(TimeController::Instance()->IsCounting());
    // By now 3.3 s have passed and the dial runs while the spot is still off; the spot follows by
    // 4.4 s. The hunt's time therefore starts before the player can catch anything.
    Seconds(2.3f);  // the line's length less 1 s after the briefing began
    EXPECT_TRUE(TimeController::Instance()->IsCounting());
    EXPECT_FLOAT_EQ(TimeController::Instance()->OverallTime(), GhostsCollectionController::kHuntSeconds);
    EXPECT_FALSE(engine::GameObject::Find("RearSight"));
    Seconds(1.1f);
    EXPECT_TRUE(engine::GameObject::Find("RearSight"));
}


// The end window's restart reloads the scene: nothing of the old run acts in the new one, whether
// it is left from the window of a lost hunt or in the middle of the briefing.
TEST_F(GhostHuntTest, ARestartLeavesNothingOfTheOldHuntBehind) {
    struct Moment {
        const char* name;
        bool fromTheWindow;
    };
    for (const Moment m : {Moment{"from the window of a lost hunt", true}, Moment{"during the briefing", false}}) {
        SCOPED_TRACE(m.name);
        OpenScene("GhostsCollection");
        auto* old = engine::GameObject::FindObjectOfType<GhostsCollectionController>();
        TimeController* dial = TimeController::Instance();
        if (m.fromTheWindow) {
            // At 4.5 s the briefing is over and the spot is on. The dial is then run out by hand,
            // and the 15 s limit leaves time for the ghosts still out to finish their 10 s flights
            // before the window opens.
            Seconds(4.5f);
            dial->StartCount(0);
            ASSERT_TRUE(FramesUntil([] { return PopUpList::Instance()->IsShown(); }, 15));
        } else {
            Seconds(1);  // the bar and the dial are still to come, and the spot after them
        }
        PopUpList::Instance()->OnRestartReward();
        Frames(2);
        auto* next = engine::GameObject::FindObjectOfType<GhostsCollectionController>();
        ASSERT_NE(next, nullptr);
        // Only the addresses are compared; old must not be followed after the restart. The dial's
        // pointer, in contrast, is kept and used across it.
        EXPECT_NE(next, old);
        // Two handlers would mean that the old hunt is still subscribed, and none that the new one
        // failed to subscribe.
        EXPECT_EQ(dial->TimeIsOverEvent.Count(), 1) << "the new hunt's handler only";
        EXPECT_EQ(ProgressBar::Instance()->OnMaxPointsReached.Count(), 1);
        EXPECT_FALSE(PopUpList::Instance()->IsShown());
        // The old run's briefing would have started the dial and switched the spot on by now.
        Seconds(2.8f);
        EXPECT_FALSE(dial->IsCounting());
        EXPECT_FALSE(engine::GameObject::Find("RearSight"));
        // A ghost left over from the old run would be found by the search but not be in the new
        // hunt's count.
        EXPECT_EQ(next->ghostsCount, static_cast<int>(engine::GameObject::FindObjectsOfType<Ghost>().size()));
        Seconds(2);
        EXPECT_TRUE(dial->IsCounting());
        // The dial was still at 2.8 s and runs after 2 s more, so less than 2 s of the 40 can have
        // gone and over 38 must be left.
        EXPECT_GT(dial->LeftTime(), GhostsCollectionController::kHuntSeconds - 2) << "the new hunt's 40 s";
        EXPECT_TRUE(engine::GameObject::Find("RearSight"));
        EXPECT_FALSE(PopUpList::Instance()->IsShown());
    }
}

}  // namespace
}  // namespace game
