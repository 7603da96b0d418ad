// The pumpkin attack on its shipped scene. Most tests hold the scene controller still (no briefing,
// no taps of its own) and drive the pumpkins and the heroine directly; the briefing test lets it run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/data/scene_file.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/common/pop_up_list.h"
#include "game/minigames/common/progress_bar.h"
#include "game/minigames/common/tween_stack.h"
#include "game/minigames/pumpkin_attack/angry_pumpkin.h"
#include "game/minigames/pumpkin_attack/pumpkin_attack_controller.h"
#include "game/minigames/pumpkin_attack/wembi.h"
#include "minigames_fixture.h"

namespace game {
namespace {

using Mode = AngryPumpkin::MovingMode;
using State = AngryPumpkinState;

// Each test calls OpenAttack itself, as there is no SetUp here. Until then both pointers are null,
// and the helpers that go through them (Way, OnLane, Quiet, Hit) cannot be used.
class PumpkinAttackTest : public testing::MiniGamesTest {
protected:
    static constexpr const char* kScene = "PumpkinAttack";
    // The values are indexes into the controller's AllWays, so their order has to match the order
    // of the lanes there.
    enum Lane { kFar = 0, kMiddle = 1, kNear = 2 };

    // The scene after its first frame; held still unless `run`.
    void OpenAttack(bool run = false) {
        engine::SceneFile::InstallSceneSource();
        // The ASSERT macros need a function that returns void, so this helper hands its results on
        // through the fields.
        ASSERT_TRUE(engine::SceneFile::LoadBuildList());
        ASSERT_TRUE(engine::SceneManager::LoadScene(kScene));
        controller = PumpkinAttackController::Instance();
        ASSERT_NE(controller, nullptr);
        // Switched before the first frame runs, so a held controller has no frame in which to
        // begin its briefing.
        controller->SetEnabled(run);
        wembi = engine::GameObject::FindObjectOfType<Wembi>();
        ASSERT_NE(wembi, nullptr);
        Frame();
    }

    static AngryPumpkin* Pumpkin(const std::string& name) {
        for (AngryPumpkin* p : engine::GameObject::FindObjectsOfType<AngryPumpkin>(true))
            if (p->GetGameObject()->Name() == name) return p;
        // ADD_FAILURE marks the test as failed without leaving the function, so the null still
        // goes back to the caller.
        ADD_FAILURE() << "no pumpkin " << name;
        return nullptr;
    }
    AttackWay Way(Lane lane) const { return controller->AllWays().at(lane); }
    // The pumpkins walking the lane now.
    int OnLane(Lane lane) const {
        int n = 0;
        // A lane is known by its first point alone, so a pumpkin counts even when its way holds
        // fewer of the lane's points, like the four-point way in the first test. Pooled pumpkins
        // are left out whatever way they still hold.
        const engine::Transform* spawn = Way(lane).front().Get();
        for (AngryPumpkin* p : engine::GameObject::FindObjectsOfType<AngryPumpkin>(true))
            if (p->PumpkinState() != State::STAY_IN_POOL && !p->WayOfAttack().empty() &&
                p->WayOfAttack().front().Get() == spawn)
                ++n;
        return n;
    }
    // Every pumpkin frozen and no lane fed any more.
    void Quiet() const {
        for (AngryPumpkin* p : engine::GameObject::FindObjectsOfType<AngryPumpkin>(true)) p->StopMoving();
        // Stopping the pumpkins is not enough: the controller's tweens hold the pending re-feeds,
        // and one of those would send a new pumpkin into the lane during the next case.
        KillPlaying(controller->DestroyableTweens());
    }
    // A hit of the heroine's spark where the pumpkin stands.
    void Hit(AngryPumpkin* p) const { wembi->OnHitPumpkin(p, p->GetTransform()->Position()); }

    // The places the pumpkin rests at (stands still for a frame) on one trip, in order.
    static std::vector<engine::Vector3> Trip(AngryPumpkin* p, float* stealAfterLanding = nullptr) {
        // A rest shows only by comparing two frames, so the time of arrival is taken up to a frame
        // late. The callers' tolerances have to allow for that.
        std::vector<engine::Vector3> rests;
        engine::Vector3 before = p->GetTransform()->Position();
        float arrived = -1;
        // The limit is 1800 frames, 30 s at 60 frames a second, so a pumpkin that never gets home
        // ends the loop instead of hanging the test.
        for (int frame = 0; frame < 60 * 30 && p->PumpkinState() != State::STAY_IN_POOL; ++frame) {
            // The state is read before the frame and compared after it, which catches the very
            // frame in which walking to the target turns into going away.
            const State state = p->PumpkinState();
            Frame();
            const engine::Vector3 now = p->GetTransform()->Position();
            // Leaves before the position is looked at, so the place where the pool puts the
            // pumpkin is not taken for a rest.
            if (p->PumpkinState() == State::STAY_IN_POOL) break;
            // At this moment `arrived` holds the time of the latest new rest, the landing at the
            // end of the lane, so the difference is the time from landing to steal.
            if (state == State::MOVE_TO_ATTACK_TARGET && p->PumpkinState() == State::GO_AWAY && stealAfterLanding)
                *stealAfterLanding = engine::Time::GetTime() - arrived;
            // The first test finds a standing frame, the second keeps a long stop from being
            // stored once per frame. Only the latest rest is compared, so a point visited again on
            // the way back gets a second entry.
            if (engine::Vector3::Distance(now, before) < 1e-5f &&
                (rests.empty() || engine::Vector3::Distance(rests.back(), now) > 1e-3f)) {
                rests.push_back(now);
                arrived = engine::Time::GetTime();
            }
            before = now;
        }
        return rests;
    }

    // True only while the accessory flies without a parent. A pumpkin that has no such accessory
    // passes null and counts as not knocked off.
    static bool KnockedOff(const engine::SpriteRenderer* accessory) {
        return accessory && accessory->GetTransform()->Parent() == nullptr;
    }

    PumpkinAttackController* controller = nullptr;
    Wembi* wembi = nullptr;
};

// ---- the lanes ----

TEST_F(PumpkinAttackTest, APumpkinWalksItsLaneAndJumpsBackTwoPointsAtATime) {
    OpenAttack();
    struct Case {
        const char* name;
        std::vector<int> points;  // of the far lane
        std::vector<int> rests;   // indexes into `points`; -1: the last point with the offset
    };
    // The way out rests at each point in turn. The way back goes to the point before the last and
    // then two down at a time, but not below the first: 3, 1, 0 with five points and 2, 0 with
    // four.
    const Case cases[] = {
        {"five points", {0, 1, 2, 3, 4}, {0, 1, 2, 3, -1, 3, 1, 0}},
        {"four points", {0, 2, 3, 4}, {0, 1, 2, -1, 2, 0}},
    };
    // The indexes run up to 4, so this needs the five-point lane of a wide screen. The set {0, 2,
    // 3, 4} leaves out point one, just as a narrow screen does.
    const AttackWay far = Way(kFar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttackWay lane;
        for (int i : c.points) lane.push_back(far[i]);
        AngryPumpkin* p = Pumpkin("AngryPumpkin One 1");
        p->ActivatePumpkin(lane);
        float stealAfterLanding = -1;
        const std::vector<engine::Vector3> rests = Trip(p, &stealAfterLanding);
        ASSERT_EQ(rests.size(), c.rests.size());
        for (size_t i = 0; i < rests.size(); ++i) {
            SCOPED_TRACE(i);
            engine::Vector3 expected = lane.back()->Position();
            if (c.rests[i] >= 0)
                expected = lane[c.rests[i]]->Position();
            else
                expected.x += p->WayOffset();
            EXPECT_NEAR(rests[i].x, expected.x, 1e-3f);
            EXPECT_NEAR(rests[i].y, expected.y, 1e-3f);
        }
        // The offset moves the last landing along x by at most one unit, and only towards smaller
        // x.
        EXPECT_GE(p->WayOffset(), -1);
        EXPECT_LE(p->WayOffset(), 0);
        // The steal follows the landing at once: the rest of the jump's clip, no pause.
        EXPECT_NEAR(stealAfterLanding, (1.0f - 0.84f) / 1.25f, 2.5f / 60);
        EXPECT_EQ(p->GetTransform()->Parent(), controller->AngryPumpkinsPoolParent());
        // Its return fed the lane again: another pumpkin walks it.
        Seconds(1.1f);
        EXPECT_EQ(OnLane(kFar), 1);
        Quiet();
    }
}

TEST_F(PumpkinAttackTest, TheSpeedClassFollowsTheHealthAndGoingAwayIsWithoutStops) {
    OpenAttack();
    AngryPumpkin* p = Pumpkin("AngryPumpkin Three 1");
    struct Step {
        const char* what;
        Mode mode;
        float jumpSpeed;
        float minPause, maxPause;
    };
    // Pauses vary within a class, so they are checked against bounds. Passing the same number as
    // both bounds asks for that exact pause.
    auto check = [&](const Step& s) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(p->CurrentMovingMode(), s.mode);
        EXPECT_FLOAT_EQ(p->PumpkinAnimator()->GetFloat(AngryPumpkin::kJumpSpeed), s.jumpSpeed);
        EXPECT_GE(p->TimeBetweenJumps(), s.minPause);
        EXPECT_LE(p->TimeBetweenJumps(), s.maxPause);
    };
    p->ActivatePumpkin(Way(kMiddle));
    check({"health 3", Mode::Slow, 0.9f, 0.3f, 0.4f});
    p->SetHealthCount(2);
    check({"health 2", Mode::Average, 1.0f, 0.2f, 0.3f});
    p->SetHealthCount(1);
    check({"health 1", Mode::Fast, 1.25f, 0.05f, 0.15f});
    p->SetHealthCount(5);
    check({"a health out of range keeps the class", Mode::Fast, 1.25f, 0.05f, 0.15f});
    // The pause itself is kept, not its range: given below as both bounds, it proves that going
    // away draws no new one.
    const float fastPause = p->TimeBetweenJumps();

    while (p->PumpkinState() != State::GO_AWAY) Frame();
    check({"going away", Mode::WithoutStops, 1.2f, fastPause, fastPause});
    // Health 2 would mean the Average class on the way out. Once the pumpkin is going away, the
    // change of health must not touch mode, speed or pause.
    p->SetHealthCount(2);
    check({"a hit while it goes away", Mode::WithoutStops, 1.2f, fastPause, fastPause});
    // The jumps back play at their parameter's pace.
    EXPECT_FLOAT_EQ(p->PumpkinAnimator()->GetCurrentAnimatorStateInfo(0).speedMultiplier, 1.2f);
}

TEST_F(PumpkinAttackTest, EachLaneKeepsOnePumpkinOverManyDeaths) {
    OpenAttack();
    controller->StartPumpkinAttack();
    // The lanes do not start together: the briefing test finds the far one walked while the near
    // one is still empty. The wait gives all three time to be fed before the counting begins.
    Seconds(9);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        // All die at once: each re-feed must go to the lane its pumpkin walked.
        for (AngryPumpkin* p : engine::GameObject::FindObjectsOfType<AngryPumpkin>(true))
            if (p->PumpkinState() != State::STAY_IN_POOL) p->MagicReached();
        // The wait runs from 1.1 s to 1.22 s and repeats every seven rounds, so the deaths fall at
        // different moments of the walk. Even the shortest has to outlast the pause before a lane
        // is fed again.
        Seconds(1.1f + 0.02f * static_cast<float>(round % 7));
        for (Lane lane : {kFar, kMiddle, kNear}) EXPECT_EQ(OnLane(lane), 1) << lane;
    }
}

TEST_F(PumpkinAttackTest, APumpkinKilledWhileCarryingLosesThePotion) {
    OpenAttack();
    AngryPumpkin* p = Pumpkin("AngryPumpkin Two 2");
    p->ActivatePumpkin(Way(kNear));
    while (p->PumpkinState() != State::GO_AWAY) Frame();
    const engine::GameObject* mouth = p->GetTransform()->Find("Head/PotionInMouth")->GetGameObject();
    ASSERT_TRUE(mouth->ActiveSelf());
    EXPECT_NE(mouth->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
    EXPECT_EQ(controller->PotionsInBasket().size(), 7u);
    // A pumpkin of this kind has health 2, so the second hit kills it, with the potion still in
    // its mouth.
    Hit(p);
    Hit(p);
    EXPECT_EQ(p->PumpkinState(), State::STAY_IN_POOL);
    EXPECT_FALSE(mouth->ActiveSelf());
    EXPECT_EQ(mouth->GetComponent<engine::SpriteRenderer>()->GetSprite(), nullptr);
    // The stolen potion is lost with its carrier, so the count stays at 7 and does not go back up.
    EXPECT_EQ(controller->PotionsInBasket().size(), 7u);
    // Counts the potions that are active in the scene as well, so that the basket's picture and
    // the controller's list cannot drift apart unnoticed.
    int inBasket = 0;
    for (engine::Transform* potion : controller->BasketWithPotions()->Children())
        inBasket += potion->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(inBasket, 7);
}

TEST_F(PumpkinAttackTest, NarrowScreensLoseEachLanesPointOneAndMoveThePlayCamera) {
    OpenAttack();
    // The pair 1.44 and 1.45 closes in on the limit from both sides; the other aspects lie well
    // away from it.
    const struct {
        float aspect;
        bool narrow;
    } cases[] = {{4.0f / 3, true}, {1.40f, true}, {1.44f, true}, {1.45f, false}, {1.6f, false}, {16.0f / 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        engine::Camera::Main()->SetAspect(c.aspect);
        EXPECT_EQ(PumpkinAttackController::IsNarrowScreen(c.aspect), c.narrow);
        // Called again after each change of aspect, because the lanes hold the points chosen when
        // they were last built.
        controller->SetAttackWays();
        for (const AttackWay& way : controller->AllWays()) EXPECT_EQ(way.size(), c.narrow ? 4u : 5u);
        // The size alone would not tell which point went. With point one dropped, index 1 holds
        // NearLayer_2, and the spawn point and the end of the lane stay.
        EXPECT_EQ(Way(kNear)[1]->GetGameObject()->Name(), c.narrow ? "NearLayer_2" : "NearLayer_1");
        const engine::Vector3 play = controller->GetPlayCameraPosition();
        EXPECT_FLOAT_EQ(play.x, c.narrow ? 3.4f : 3.3f);
        EXPECT_FLOAT_EQ(play.y, -0.83f);
    }
}

// ---- taps and the spark ----

TEST_F(PumpkinAttackTest, OnlyATapRightOfTheBasketShoots) {
    OpenAttack();
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 basket = controller->BasketWithPotions()->Position();
    // The basket in the screen's middle column: that column's pixel is the basket's x itself.
    camera->GetTransform()->SetPosition({basket.x, -0.83f, -10});
    const float middle = static_cast<float>(engine::Screen::Width()) / 2;
    const float y = static_cast<float>(engine::Screen::Height()) / 2;
    // Compared exactly, not nearly: the case of 0 pixels expects no shot, and a tiny rounding to
    // the right would put that tap on the shooting side.
    ASSERT_EQ(camera->ScreenToWorldPoint({middle, y, 0}).x, basket.x);
    const struct {
        float dx;  // pixels from the basket's column
        bool shoots;
    } cases[] = {{-300, false}, {-1, false}, {0, false}, {1, true}, {500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        engine::Input::QueuePointerDown({middle + c.dx, y});
        Frame();
        // The controller is disabled, so its tap handling is called by hand, after the frame that
        // takes in the queued pointer.
        controller->TouchController();
        EXPECT_EQ(wembi->IsShooting(), c.shoots);
        engine::Input::QueuePointerUp({middle + c.dx, y});
        // Long enough for the whole shot, so the next case starts with her idle and cannot pass on
        // the shot of this one.
        Seconds(1.5f);
        EXPECT_FALSE(wembi->IsShooting());
    }
}

TEST_F(PumpkinAttackTest, TheSparkStrikesOneColliderAtTheTappedPointAtTheShootingMoment) {
    OpenAttack();
    AngryPumpkin* p = Pumpkin("AngryPumpkin Three 2");
    p->ActivatePumpkin(Way(kMiddle));
    Seconds(0.2f);  // crouching at the spawn point
    const engine::Vector3 at = p->GetTransform()->Position();
    // A dropped ingredient beside it, within the spark's reach of the same point.
    engine::GameObject* toad = controller->SimpleIngredientsParent()->Find("Toad")->GetGameObject();
    // Made to look like a real drop: a dropped ingredient has no parent and its collider is on,
    // while one lying in the pool has it off.
    toad->GetTransform()->SetParent(nullptr);
    toad->GetTransform()->SetPosition({at.x + 0.8f, at.y, 0});
    toad->GetComponent<engine::Collider2D>()->SetEnabled(true);
    p->StopMoving();  // it stays put for the shot
    Frame();

    // Aimed half-way, 0.4 from the pumpkin and 0.4 from the toad, so both are in reach and the
    // strike has to settle on one.
    wembi->Shoot({at.x + 0.4f, at.y, 0});
    Frames(10);
    EXPECT_TRUE(wembi->IsShooting());
    EXPECT_EQ(p->HealthCount(), 3);  // the spark leaves at the clip's 0.3 s and flies 0.2 s
    // Ten frames were about 0.17 s, before the spark leaves. With 0.45 s more it is about 0.62 s,
    // past the 0.5 s of wind-up and flight.
    Seconds(0.45f);
    const bool pumpkinStruck = p->HealthCount() == 2;
    const bool toadStruck = !toad->GetComponent<engine::Collider2D>()->Enabled();
    // Which of the two is struck is left open. Exactly one must be: either the health went from 3
    // to 2 or the toad's collider went off.
    EXPECT_NE(pumpkinStruck, toadStruck);
    EXPECT_TRUE(Playing("pyskaet lych"));
    Seconds(1);
    EXPECT_FALSE(wembi->IsShooting());

    // On empty ground the shot still plays, and nothing is struck.
    const int health = p->HealthCount();
    wembi->Shoot({at.x, at.y + 5, 0});
    Seconds(0.7f);
    EXPECT_TRUE(Playing("pyskaet lych"));
    // Compared with the health read just before this shot, since the first shot may have left
    // either 3 or 2.
    EXPECT_EQ(p->HealthCount(), health);
}

TEST_F(PumpkinAttackTest, WhatEachToughnessShedsPerHit) {
    OpenAttack();
    struct Case {
        const char* pumpkin;
        // After each hit: the hat knocked off, the pipe knocked off, dead.
        std::vector<std::array<bool, 3>> hits;
    };
    // The row's length is the pumpkin's health. The toughest sheds its pipe first and its hat
    // second, the middle one sheds both at once, and the weakest dies with nothing knocked off.
    const Case cases[] = {
        {"AngryPumpkin Three 1", {{false, true, false}, {true, true, false}, {true, true, true}}},
        {"AngryPumpkin Two 2", {{true, true, false}, {true, true, true}}},
        {"AngryPumpkin One 2", {{false, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pumpkin);
        AngryPumpkin* p = Pumpkin(c.pumpkin);
        p->ActivatePumpkin(Way(kFar));
        for (size_t hit = 0; hit < c.hits.size(); ++hit) {
            SCOPED_TRACE(hit);
            // No time passes between the hits, so a pipe lost to the first is still in the air at
            // the last. That is why a true stays true to the end of its row.
            Hit(p);
            EXPECT_EQ(KnockedOff(p->Hat()), c.hits[hit][0]);
            EXPECT_EQ(KnockedOff(p->Pipe()), c.hits[hit][1]);
            EXPECT_EQ(p->PumpkinState() == State::STAY_IN_POOL, c.hits[hit][2]);
        }
        // A knocked-off accessory flies, spins, fades and comes back under its pumpkin, invisible.
        Seconds(1.5f);
        for (const engine::SpriteRenderer* accessory : {p->Hat(), p->Pipe()}) {
            if (!accessory) continue;
            EXPECT_EQ(accessory->GetTransform()->Parent()->GetGameObject()->Name(), "Head");
            EXPECT_NEAR(accessory->GetColor().a, 0, 1e-4f);
        }
        Quiet();
    }
}

TEST_F(PumpkinAttackTest, DeathsDropAnIngredientOneTimeInFourAndOnlyTheFirstDropIsAnnounced) {
    OpenAttack();
    // A fixed seed gives the same drops on each run, so the bounds at the end cannot fail by
    // chance.
    engine::Random::InitState(26);
    AngryPumpkin* p = Pumpkin("AngryPumpkin One 3");
    // Held by reference, so a drop shows at once as a smaller pool and the ingredient can be put
    // back through the same name.
    auto& pool = controller->SimpleIngredientsPool();
    const size_t ingredients = pool.size();
    int drops = 0;
    for (int death = 0; death < 400; ++death) {
        p->ActivatePumpkin(Way(kNear));
        Hit(p);
        if (pool.size() < ingredients) {
            ++drops;
            engine::GameObject* dropped = nullptr;
            // A dropped ingredient hangs under no parent, so it is looked for among the scene's
            // roots by its tag.
            for (engine::GameObject* root : engine::GameObject::AllRoots())
                if (root->CompareTag("Ingredient")) dropped = root;
            ASSERT_NE(dropped, nullptr);
            EXPECT_TRUE(dropped->GetComponent<engine::Collider2D>()->Enabled());
            // From the second drop on this expects silence, which holds only because the wait
            // below lets the first line finish. Nothing else in the loop lets time pass.
            EXPECT_EQ(Playing(Wembi::kFirstIngredientLine), drops == 1) << death;
            // Back on the ground's pool for the next death.
            dropped->GetTransform()->SetParent(controller->SimpleIngredientsParent());
            dropped->GetComponent<engine::Collider2D>()->SetEnabled(false);
            pool.emplace_back(dropped);
            if (drops == 1) Seconds(2.4f);  // past the first drop's line
        }
    }
    EXPECT_TRUE(wembi->FirstIngredientIsFound());
    // One in four of 400 deaths is 100. The bounds leave 30 on either side, about three and a half
    // standard deviations of such a count.
    EXPECT_GT(drops, 70);
    EXPECT_LT(drops, 130);
}

TEST_F(PumpkinAttackTest, OnlyAHeavyPumpkinsDeathMakesHerCheer) {
    OpenAttack();
    engine::Random::InitState(3);  // no drop in these deaths
    // Her cheer is one of three lines, so any of them counts, and silence means none of them.
    auto cheering = [] { return Playing("yb-kx-27") || Playing("yb-kx-28") || Playing("yb-kx-29"); };
    const struct {
        const char* pumpkin;
        int hits;
        bool cheers;
    } cases[] = {{"AngryPumpkin Two 1", 2, false}, {"AngryPumpkin Three 3", 3, true}, {"AngryPumpkin One 1", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pumpkin);
        AngryPumpkin* p = Pumpkin(c.pumpkin);
        p->ActivatePumpkin(Way(kMiddle));
        for (int i = 0; i < c.hits; ++i) Hit(p);
        ASSERT_EQ(p->PumpkinState(), State::STAY_IN_POOL);
        EXPECT_EQ(cheering(), c.cheers);
        // Her mouth moves while she speaks and stops with the line.
        EXPECT_EQ(wembi->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(1).name,
                  c.cheers ? "idle_talk_mouth_only" : "New State");
        Seconds(3);
        EXPECT_FALSE(cheering());
        EXPECT_EQ(wembi->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(1).name, "New State");
    }
    // Confirms what the seed was picked for: had an ingredient dropped, her line about it would
    // have been mixed up with the cheers.
    EXPECT_FALSE(wembi->FirstIngredientIsFound());
}

TEST_F(PumpkinAttackTest, AShotIngredientFliesIntoItsBasketAndBackToThePool) {
    OpenAttack();
    auto& pool = controller->SimpleIngredientsPool();
    const size_t ingredients = pool.size();
    engine::GameObject* web = controller->SimpleIngredientsParent()->Find("Web")->GetGameObject();
    // Taken out of the pool by hand, as a drop would do. The size was read before this, so the
    // check at the end shows that the flight put it back exactly once.
    std::erase(pool, engine::Ref<engine::GameObject>(web));
    web->GetTransform()->SetParent(nullptr);
    web->GetTransform()->SetPosition({5, -2, 0});
    web->GetComponent<engine::Collider2D>()->SetEnabled(true);
    Frame();
    wembi->OnFoundObject(web->GetTransform());
    EXPECT_TRUE(Playing("candy_tap"));
    EXPECT_FALSE(web->GetComponent<engine::Collider2D>()->Enabled());
    EXPECT_EQ(web->GetComponent<engine::SpriteRenderer>()->SortingLayerName(), "NearLayer");
    // One of the three sparkles is in use from the hit until the ingredient is home, when the
    // count is 3 again.
    EXPECT_EQ(wembi->IngredientParticlesPool().size(), 2u);
    // A second of punch, then the flight at 10 units a second.
    const float d = std::hypot(5 - controller->FoundObjectTarget()->Position().x,
                               -2 - controller->FoundObjectTarget()->Position().y);
    Seconds(1 + d / 10 + 0.1f);
    EXPECT_TRUE(Playing("galochka"));
    EXPECT_EQ(web->GetTransform()->Parent(), controller->SimpleIngredientsParent());
    EXPECT_EQ(pool.size(), ingredients);
    EXPECT_EQ(wembi->IngredientParticlesPool().size(), 3u);
    EXPECT_EQ(web->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 0);
}

// ---- the game ----

TEST_F(PumpkinAttackTest, TheBriefingPansToThePlayPlaceThenTheTimerAndTheLanesStart) {
    OpenAttack(true);
    // The start place works out at 30 - 8.89 - 0.5 = 20.61. The same transform is read again after
    // the pan, when it stands at 3.3, the play place of a wide screen.
    engine::Transform* camera = engine::Camera::Main()->GetTransform();
    // The dead tree's right edge, 0.5 inside the screen's right edge.
    EXPECT_NEAR(camera->Position().x, 30.0f - 16.0f / 9 * 5 - 0.5f, 1e-3f);
    EXPECT_TRUE(Playing("noch"));
    int shown = 0;
    for (AngryPumpkin* p : engine::GameObject::FindObjectsOfType<AngryPumpkin>(true))
        shown += p->GetTransform()->Position().x > 14 ? 1 : 0;
    EXPECT_EQ(shown, 6);
    Seconds(0.6f);
    EXPECT_TRUE(Playing("kx-64"));
    // Taps before the briefing's end do nothing; no creature comes.
    engine::Input::QueuePointerDown({1500, 300});
    Frame();
    engine::Input::QueuePointerUp({1500, 300});
    Frame();
    EXPECT_FALSE(wembi->IsShooting());
    EXPECT_FALSE(controller->AttackIsStarted());
    Seconds(4.6f);  // the line, then the bar slides in
    EXPECT_NEAR(camera->Position().x, 3.3f, 1e-3f);
    EXPECT_TRUE(controller->AttackIsStarted());
    EXPECT_TRUE(Playing("kx-65"));
    EXPECT_TRUE(Playing("attack_music"));
    EXPECT_NE(controller->LastGhostGenerateTime(), 0);
    EXPECT_EQ(OnLane(kFar), 1);
    EXPECT_EQ(OnLane(kNear), 0);
    // The same tap at the same pixel as during the briefing; now that the attack has started, it
    // shoots.
    engine::Input::QueuePointerDown({1500, 300});
    Frame();
    engine::Input::QueuePointerUp({1500, 300});
    Frame();
    EXPECT_TRUE(wembi->IsShooting());
    // The ghosts' interval wanders with every ghost; the bar counts the attack time.
    const float interval = controller->GhostGenerateDeltaTime();
    // Read right after the start, this still holds the time the attack began. It is kept in a
    // local because the bar's expected value is worked out from it 11 s later.
    const float started = controller->LastSnailGenerateTime();
    Seconds(11);
    EXPECT_NE(controller->GhostGenerateDeltaTime(), interval);
    // The bar shows elapsed time as a percentage of the attack's length, here with one point of
    // tolerance.
    EXPECT_NEAR(ProgressBar::Instance()->Value(),
                100.0f * (engine::Time::GetTime() - started) / controller->TimeOfAttack(), 1);
}

TEST_F(PumpkinAttackTest, TheLastPotionLosesAndATimerEndingLaterDoesNothing) {
    OpenAttack();
    PopUpList* window = PopUpList::Instance();
    AngryPumpkin* p = Pumpkin("AngryPumpkin Two 3");
    p->ActivatePumpkin(Way(kFar));
    while (controller->PotionsInBasket().size() > 1) controller->GetPotionFromBasket();
    EXPECT_FALSE(controller->GameIsEnd());
    // With one potion left the game still runs; taking this one ends it in the same call, with no
    // frame between.
    controller->GetPotionFromBasket();
    EXPECT_TRUE(controller->GameIsEnd());
    EXPECT_EQ(p->PumpkinState(), State::STAY_IN_POOL);  // frozen where it stood
    const engine::Vector3 frozen = p->GetTransform()->Position();
    // The full bar's handler is called by hand after the loss. The result must not flip: the
    // window keeps the try-again text and the well-done text stays hidden.
    controller->MaxPointsReachedHandler();
    Seconds(3);
    EXPECT_EQ(p->GetTransform()->Position().x, frozen.x);
    EXPECT_TRUE(window->GetTransform()->Find("Panel/TryAgainText")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window->GetTransform()->Find("Panel/WellDoneText")->GetGameObject()->ActiveSelf());
    // No lane is fed any more.
    controller->ActivatePumpkin(Way(kNear));
    EXPECT_EQ(OnLane(kNear), 0);
}

TEST_F(PumpkinAttackTest, BadSceneDataIsLoggedAndPlayGoesOn) {
    OpenAttack();
    // A lane asking an empty pool.
    auto& pool = controller->AngryPumpkinsPool();
    // A copy, because the pool itself is emptied through the reference. It is put back afterwards,
    // as the deaths further down need pumpkins.
    const auto kept = pool;
    pool.clear();
    controller->ActivatePumpkin(Way(kMiddle));
    EXPECT_EQ(OnLane(kMiddle), 0);
    pool = kept;
    // An "Enemy" collider that belongs to no pumpkin.
    engine::GameObject* stone = engine::GameObject::Create("Stone");
    stone->SetTag("Enemy");
    stone->GetTransform()->SetPosition({6, 2, 0});
    stone->AddComponent<engine::CircleCollider2D>();
    Frame();
    wembi->Shoot({6, 2, 0});
    Seconds(0.8f);
    // A line with no clip lasts nothing.
    EXPECT_EQ(wembi->Speak("kx-9999", 0, {}, true), 0);
    // Four deaths at once for three bursts: the fourth dies without one.
    for (const char* name : {"AngryPumpkin One 1", "AngryPumpkin One 2", "AngryPumpkin One 3", "AngryPumpkin Two 1"}) {
        AngryPumpkin* p = Pumpkin(name);
        p->ActivatePumpkin(Way(kFar));
        while (p->PumpkinState() != State::STAY_IN_POOL) Hit(p);
    }
    // No time has passed since the first death, so none of the three bursts is back yet, and the
    // fourth death found the pool empty.
    EXPECT_TRUE(wembi->PumpkinDeathParticlesPool().empty());
    // Four ingredients shot at once for three sparkles: the fourth flies home without one.
    auto& ingredients = controller->SimpleIngredientsPool();
    const size_t lying = ingredients.size();
    std::vector<engine::Transform*> shot;
    for (const char* name : {"Toad", "Web", "SwampLeech", "DriedBatWing"})
        shot.push_back(controller->SimpleIngredientsParent()->Find(name));
    for (engine::Transform* t : shot) {
        std::erase(ingredients, engine::Ref<engine::GameObject>(t->GetGameObject()));
        t->SetParent(nullptr);
        t->SetPosition({5, -2, 0});
        wembi->OnFoundObject(t);
    }
    // Covers the second of punch and the flight, and lets the bursts end too, so both particle
    // pools must be full again.
    Seconds(3);
    EXPECT_EQ(ingredients.size(), lying);
    EXPECT_EQ(wembi->IngredientParticlesPool().size(), 3u);
    EXPECT_EQ(wembi->PumpkinDeathParticlesPool().size(), 3u);
    std::vector<std::string> errors;
    for (const auto& e : log_.entries)
        if (e.type == engine::LogType::Error) errors.push_back(e.message);
    // The whole list is compared, in order, so an unexpected error fails the test as well. The one
    // call with the unknown line logs its message twice.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "PumpkinAttackController: no pumpkin in the pool for the lane of 'MiddleLayer_0'",
                  "Wembi: the enemy 'Stone' is no angry pumpkin", "LocalizationManager: Sound [kx-9999] not found!",
                  "LocalizationManager: Sound [kx-9999] not found!", "Wembi: no burst is free for a dying pumpkin",
                  "Wembi: no sparkle is free for a found ingredient"}));
}

}  // namespace
}  // namespace game
