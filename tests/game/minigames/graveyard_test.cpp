/*
 * Plays the shipped graveyard scene frame by frame: taps on zombies, volleys of mud, the cost in
 * time, the placing of zombies and the animal calls. Opening the scene fills the game and mud
 * pointers, and tests that need zombies on screen call ToTheField before they pick one with
 * Zombie. Much of the state is read from marks inside object names, one for an overwhelmed zombie
 * and one for a lump or place in use, so the tests look for those marks as well as for sounds and
 * times.
 */
#include "game/minigames/graveyard/overwhelm_zombie_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/vibration.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/simulated_vibrator.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/graveyard/throwing_mud_controller.h"
#include "game/minigames/graveyard/zombie_in_grave.h"
#include "minigames_fixture.h"

namespace game {
namespace {

// The shipped graveyard. The heroine enters the field about 5.4 s in; the briefing wakes its
// zombie 3.5 s after that.
class GraveyardTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        // The simulated vibrator goes in before the scene opens; the volley test later finds its
        // pulses in the log.
        engine::SimulatedVibrator::Install(QLM::Vibration::native_class_path);
        Open();
    }
    void Open() {
        OpenScene(kGraveyard);
        game = engine::GameObject::FindObjectOfType<OverwhelmZombieController>();
        mud = engine::GameObject::FindObjectOfType<ThrowingMudController>();
    }
    void Reopen() {
        // Tweens are reset along with the scene, so none started by the old one runs on into the
        // new. Open then looks up game and mud again, as the old pointers are dead.
        engine::SceneManager::Shutdown();
        engine::Tweens::Reset();
        Open();
    }
    // She is inside; the field is brought 8 units on, so that its first zombies are on screen.
    void ToTheField() {
        // This lies between her entry at about 5.4 s and the briefing's zombie at about 8.9 s,
        // which leaves a test some three seconds before a zombie rises by itself.
        Seconds(5.6f);
        ASSERT_TRUE(game->PlompyCharacter()->IsPlompyEnteredEnemyField());
        for (const auto& part : Field()->ActiveParts())
            part->GetTransform()->SetPosition(part->GetTransform()->Position() - engine::Vector3{8, 0, 0});
        Frame();
    }
    // A lying zombie on the field, on screen, the one nearest ahead of the heroine first.
    ZombieInGrave* Zombie(int skip = 0) const {
        // Candidates lie on an active part, are neither risen nor overwhelmed, and have x between
        // -6 and 7. An entry that is no ZombieInGrave gets x 99 and drops out, and one listed
        // twice is taken once. Sorting by x puts the leftmost first; asking for more than there
        // are gives null.
        std::vector<ZombieInGrave*> lying;
        for (const auto& ref : Field()->AllEnemiesOnField()) {
            auto* zombie = dynamic_cast<ZombieInGrave*>(ref.Get());
            const float x = zombie ? zombie->GetTransform()->Position().x : 99;
            if (zombie && Field()->IsEnemyOnActivePart(zombie) && !zombie->IsActivated() && !Overwhelmed(zombie) &&
                x > -6 && x < 7 && std::find(lying.begin(), lying.end(), zombie) == lying.end())
                lying.push_back(zombie);
        }
        std::sort(lying.begin(), lying.end(), [](auto* a, auto* b) {
            return a->GetTransform()->Position().x < b->GetTransform()->Position().x;
        });
        return skip < static_cast<int>(lying.size()) ? lying[skip] : nullptr;
    }
    // The mark is part of the name of the zombie's transform object, so a search within the name
    // is needed rather than a comparison.
    static bool Overwhelmed(const ZombieInGrave* zombie) {
        return zombie->ZombieTransform()->GetGameObject()->Name().find(ZombieInGrave::kOverwhelmed) != std::string::npos;
    }
    static void TapZombie(const ZombieInGrave* zombie) { TapAt(zombie->EnemyCollider()->GetBounds().center); }
    static bool Marked(const engine::Transform* t) {
        return t->GetGameObject()->Name().find(ThrowingMudController::kEmployed) != std::string::npos;
    }

    OverwhelmZombieController* game = nullptr;
    ThrowingMudController* mud = nullptr;
};

TEST_F(GraveyardTest, ATapOverwhelmsAZombieWhileItRisesOrIdlesNotWhileItThrows) {
    struct Case {
        const char* phase;
        float after;
        bool overwhelmed;
    };
    // The delays count from the rise: at 0.5 s the zombie is coming up, at 1.5 s it stands idle
    // and at 2.3 s it has begun its throw, when a tap no longer stops it.
    for (const Case& c : {Case{"rising", 0.5f, true}, Case{"idling", 1.5f, true}, Case{"throwing", 2.3f, false}}) {
        SCOPED_TRACE(c.phase);
        // An overwhelmed zombie stays marked and the field has moved on, so each phase starts from
        // a fresh scene.
        Reopen();
        ToTheField();
        ZombieInGrave* zombie = Zombie();
        ASSERT_NE(zombie, nullptr);
        zombie->ActivateEnemy();
        EXPECT_TRUE(Playing("m1"));
        Seconds(c.after);
        TapZombie(zombie);
        EXPECT_EQ(Overwhelmed(zombie), c.overwhelmed);
        EXPECT_EQ(Playing("stone"), c.overwhelmed);
        Seconds(0.6f);
        EXPECT_EQ(Playing("m2"), c.overwhelmed) << "the tombstone falls on it";
        if (c.overwhelmed) {
            EXPECT_FALSE(zombie->IsActivated());
            EXPECT_TRUE(mud->CurrentPieces().empty()) << "no mud follows";
            EXPECT_FALSE(zombie->EnemyCollider()->Enabled());
            EXPECT_NE(game->GetClosestEnemy(), zombie);
        } else {
            // The throw that the tap did not stop has released its lumps by 2.9 s.
            EXPECT_FALSE(mud->CurrentPieces().empty());
        }
    }
}

TEST_F(GraveyardTest, ATapRaisesALyingZombieOnlyWhenNoneIsRisen) {
    ToTheField();
    ZombieInGrave* risen = Zombie(0);
    ZombieInGrave* lying = Zombie(1);
    // This check covers both pointers: a second zombie in the list means there was a first.
    ASSERT_NE(lying, nullptr);
    risen->ActivateEnemy();
    Seconds(0.3f);
    TapZombie(lying);
    EXPECT_FALSE(lying->IsActivated());
    TapZombie(risen);
    ASSERT_TRUE(Overwhelmed(risen));
    TapZombie(lying);
    EXPECT_TRUE(lying->IsActivated());
}

TEST_F(GraveyardTest, AVolleyIsThreeOrFourLumpsOnPlacesOfTheirOwnAndItsImpactCostsTime) {
    ToTheField();
    TimeController* dial = TimeController::Instance();
    // The second round shows that the first gave its lumps and places back.
    for (int volley = 0; volley < 2; ++volley) {
        SCOPED_TRACE(volley);
        const float dialBefore = dial->LeftTime();
        const int budgetBefore = game->SearchDuration();
        // Cleared so that the vibration found below belongs to this volley and not to the one
        // before.
        log_.Clear();
        mud->ThrowMudToScreen({0, -2, 0});
        const auto& pieces = mud->CurrentPieces();
        EXPECT_TRUE(pieces.size() == 3 || pieces.size() == 4) << pieces.size();
        std::set<engine::Transform*> places;
        for (const auto& piece : pieces) {
            places.insert(piece->TargetPosition());
            EXPECT_TRUE(Marked(piece->TargetPosition()));
            EXPECT_TRUE(Marked(piece->PieceTransform()));
        }
        // A set drops duplicates, so equal sizes mean that no two lumps share a place.
        EXPECT_EQ(places.size(), pieces.size());
        Seconds(0.65f);  // the flight
        EXPECT_TRUE(Playing("punch_mud"));
        EXPECT_TRUE(log_.Contains("Vibrator: 250 ms"));
        // The dial loses the 5 s penalty and the 0.65 s that passed meanwhile: from 60 it would go
        // to 54.35. The search budget is a whole number that takes the penalty alone, from 60 to
        // 55.
        EXPECT_NEAR(dial->LeftTime(), dialBefore - 5 - 0.65f, 0.05f);
        EXPECT_EQ(game->SearchDuration(), budgetBefore - 5);
        Seconds(1.2f);  // the camera's punch, then the fade-out
        for (const auto& lump : mud->MudPiecesPool()) {
            EXPECT_FALSE(Marked(lump.Get()));
            // A lump at rest stays in the pool at scale 0, which hides it, and has lost its mark,
            // so a later volley can take it.
            EXPECT_FLOAT_EQ(lump->LocalScale().x, 0);
        }
        for (const auto& place : mud->MudTargetsOnScreenPool()) EXPECT_FALSE(Marked(place.Get()));
    }
}

TEST_F(GraveyardTest, TheEndOverwhelmsTheRisenZombieAndLetsNoLumpLandLater) {
    ToTheField();
    ZombieInGrave* zombie = Zombie();
    zombie->ActivateEnemy();
    Seconds(2.65f);  // its lumps are in the air
    ASSERT_FALSE(mud->CurrentPieces().empty());
    const float dialAtEnd = TimeController::Instance()->LeftTime();
    const int budget = game->SearchDuration();
    game->TimeIsOverHandler();
    EXPECT_TRUE(Overwhelmed(zombie));
    EXPECT_TRUE(Playing("m1"));
    Seconds(2);
    EXPECT_FALSE(Playing("punch_mud"));
    EXPECT_EQ(game->SearchDuration(), budget);
    // The dial must not move at all in these 2 s: the end has stopped it, and no lump still in
    // flight may take its 5 s penalty.
    EXPECT_FLOAT_EQ(TimeController::Instance()->LeftTime(), dialAtEnd);
    for (const auto& lump : mud->MudPiecesPool()) {
        EXPECT_FALSE(Marked(lump.Get()));
        EXPECT_FLOAT_EQ(lump->LocalScale().x, 0) << "hidden, and not landing afterwards";
    }
}

TEST_F(GraveyardTest, AZombieGivenBackToThePoolDropsItsAttack) {
    ToTheField();
    ZombieInGrave* zombie = Zombie();
    zombie->ActivateEnemy();
    Seconds(0.5f);
    // The zombie goes back at 0.5 s, well before its throw. The 3 s wait runs past the moment when
    // its lumps would have flown and landed.
    zombie->ResetEnemy();
    EXPECT_FALSE(zombie->IsActivated());
    EXPECT_EQ(zombie->ZombieTransform()->Parent(), Field()->EnemiesPoolParent());
    Seconds(3);
    EXPECT_TRUE(mud->CurrentPieces().empty());
    EXPECT_FALSE(Playing("punch_mud"));
    EXPECT_EQ(zombie->EnemyAnimator()->GetCurrentAnimatorStateInfo(0).name, "0");
}

TEST_F(GraveyardTest, AZombieLiesBehindItsGravesFrontSizedByItsLane) {
    ZombieInGrave* zombie = nullptr;
    // Takes the first zombie in the pool; if there is none, the last cast leaves null and the
    // check below stops the test.
    for (const auto& ref : Field()->EnemiesPool())
        if ((zombie = dynamic_cast<ZombieInGrave*>(ref.Get()))) break;
    ASSERT_NE(zombie, nullptr);
    struct Case {
        const char* point;
        const char* front;
        const char* behind;
        float scale;
    };
    // One zombie goes through the cases in order, and the scale carries over. The last two set
    // none of their own, so they expect the 1.2 left by the near lane; moving them would change
    // their numbers. The layer's name may be just part of the point's name, and a point that names
    // no layer gets Default.
    const Case cases[] = {
        {"FarLayer", "FarLayer", "Background", 1.0f},
        {"MiddleLayer free", "MiddleLayer", "FarLayer", 1.1f},
        {"NearLayer Rock", "NearLayer", "MiddleLayer", 1.2f},
        {"Down", "Down", "Down", 1.2f},  // the first layer has none before it; the scale stays
        {"Lane", "Default", "Default", 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        engine::GameObject* point = engine::GameObject::Create(c.point);
        zombie->SetEnemyToPointOnField(point->GetTransform());
        EXPECT_EQ(zombie->ZombieTransform()->Parent(), point->GetTransform());
        // The ground in front of the grave takes the lane's own layer and the zombie's mesh the
        // one before it, so the ground covers the body.
        EXPECT_EQ(zombie->ZombieTransform()->Find("GraveGround")->GetComponent<engine::SpriteRenderer>()->SortingLayerName(),
                  c.front);
        EXPECT_EQ(zombie->EnemyMeshRenderer()->SortingLayerName(), c.behind);
        EXPECT_FLOAT_EQ(zombie->ZombieTransform()->LocalScale().x, c.scale);
        // The zombie may stand a little off its point, up to a quarter of a unit to either side.
        EXPECT_LE(std::abs(zombie->ZombieTransform()->LocalPosition().x), 0.25f);
    }
    // The grunt goes by the zombie's name.
    std::set<std::string> grunts;
    for (const auto& ref : Field()->AllEnemiesOnField())
        if (auto* z = dynamic_cast<ZombieInGrave*>(ref.Get())) grunts.insert(z->IdleSoundName());
    EXPECT_EQ(grunts, (std::set<std::string>{"zombi 3", "stupid_zombie", "zombi 2"}));
}

TEST_F(GraveyardTest, AWolfOrAnOwlCallsEveryEightOrNineSecondsAndNeverAfterTheEnd) {
    struct Case {
        const char* end;
        void (*handler)(HiddenObjectScene*);
    };
    for (const Case& c : {Case{"a win", [](HiddenObjectScene* g) { g->AllElementsFoundHandler(); }},
                          Case{"the time over", [](HiddenObjectScene* g) { g->TimeIsOverHandler(); }}}) {
        SCOPED_TRACE(c.end);
        Reopen();
        // A call counts when a silent frame is followed by a sounding one. The first already plays
        // before the loop, so it gets frame -1 and was starts as true: a second call after 8 s
        // then falls on frame 479, a gap of 480.
        std::vector<int> calls{-1};  // the frames on which a call starts: the first on the scene's first
        bool was = true;
        EXPECT_TRUE(Playing("wolf") || Playing("sova notchy"));
        for (int frame = 0; frame < 60 * 30; ++frame) {
            Frame();
            const bool now = Playing("wolf") || Playing("sova notchy");
            if (now && !was) calls.push_back(frame);
            was = now;
        }
        ASSERT_GE(calls.size(), 2u);
        for (size_t i = 1; i < calls.size(); ++i) {
            const int gap = calls[i] - calls[i - 1];
            // At 60 frames a second 480 and 540 frames are 8 and 9 s, with one frame of rounding
            // allowed.
            EXPECT_TRUE(std::abs(gap - 480) <= 1 || std::abs(gap - 540) <= 1) << gap;
        }
        c.handler(game);
        // A call still sounding at the end may finish, because was carries over and only a new
        // start fails. The 20 s are longer than two of the longest gaps, so a timer left running
        // would be heard.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            Frame();
            const bool now = Playing("wolf") || Playing("sova notchy");
            EXPECT_FALSE(now && !was) << "a call after the end";
            was = now;
        }
    }
}

}  // namespace
}  // namespace game
