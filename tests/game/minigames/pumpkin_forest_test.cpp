/*
 * Plays the shipped pumpkin forest and checks how its pumpkins wake, laugh, fall asleep, boo the
 * heroine and return to the pool, and what the end of the game does to them. The fixture opens the
 * scene and reaches the heroine through the game controller. All tests but the last call
 * ToTheField first, because Pumpkin picks only sleepers in the stretch on screen. They then wake
 * one by hand and follow its sounds, animation and glow. The forest's own wake rule runs on the
 * same clock, so longer waits can bring in a second pumpkin.
 */
#include "game/minigames/pumpkin_forest/pumpkin_mine_field_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "game/minigames/common/time_controller.h"
#include "game/minigames/pumpkin_forest/sleeping_pumpkin.h"
#include "minigames_fixture.h"

namespace game {
namespace {

// The shipped forest. The heroine enters the field about 5.4 s in; 7 s later the wake rule wakes
// the pumpkin nearest ahead of her.
class PumpkinForestTest : public testing::MiniGamesTest {
protected:
    void SetUp() override {
        MiniGamesTest::SetUp();
        OpenScene(kForest);
        game = engine::GameObject::FindObjectOfType<PumpkinMineFieldController>();
        plompy = game->PlompyCharacter();
    }
    // She is inside; the field is brought 8 units on, so that its first pumpkins are on screen.
    void ToTheField() {
        // Just past her entry at about 5.4 s, which leaves nearly 7 s before the wake rule acts by
        // itself.
        Seconds(5.6f);
        ASSERT_TRUE(plompy->IsPlompyEnteredEnemyField());
        for (const auto& part : Field()->ActiveParts())
            part->GetTransform()->SetPosition(part->GetTransform()->Position() - engine::Vector3{8, 0, 0});
        Frame();
    }
    // A sleeping pumpkin on screen, away from the heroine's lane: the nearest ahead first.
    SleepingPumpkin* Pumpkin(int skip = 0) const {
        // The cast passes over enemies of other kinds, and pumpkins already awake are left out
        // too. `skip` counts on from the smallest x; when too few are asleep the result is null.
        std::vector<SleepingPumpkin*> asleep;
        for (const auto& part : Field()->ActiveParts())
            for (const auto& ref : part->EnemyOnThisPart())
                if (auto* p = dynamic_cast<SleepingPumpkin*>(ref.Get());
                    p && !p->IsActivated() && p->GetTransform()->Position().x > -3 && p->GetTransform()->Position().x < 7)
                    asleep.push_back(p);
        std::sort(asleep.begin(), asleep.end(), [](auto* a, auto* b) {
            return a->GetTransform()->Position().x < b->GetTransform()->Position().x;
        });
        return skip < static_cast<int>(asleep.size()) ? asleep[skip] : nullptr;
    }
    static std::string State(const SleepingPumpkin* p) {
        return p->EnemyAnimator()->GetCurrentAnimatorStateInfo(0).name;
    }
    static bool Glows(const SleepingPumpkin* p) {
        return p->GetTransform()->Find("ScaryCircle")->GetComponent<engine::ParticleSystem>()->IsPlaying();
    }
    static void TapPumpkin(const SleepingPumpkin* p) { TapAt(p->EnemyCollider()->GetBounds().center); }

    PumpkinMineFieldController* game = nullptr;
    PlompyController* plompy = nullptr;
};

TEST_F(PumpkinForestTest, AWokenPumpkinGlowsOpensItsEyesAndThenLaughs) {
    ToTheField();
    SleepingPumpkin* pumpkin = Pumpkin();
    ASSERT_NE(pumpkin, nullptr);
    pumpkin->ActivateEnemy();
    Frame();
    EXPECT_TRUE(pumpkin->IsActivated());
    EXPECT_TRUE(Glows(pumpkin));
    EXPECT_EQ(State(pumpkin), "sleep_up");
    // Counted from the wake, the checks fall at about 0.17 s, 0.62 s, 1.02 s and 1.27 s. The last
    // is the first one past the wake clip, so only there may the laugh be heard.
    Seconds(0.15f);
    EXPECT_TRUE(Playing("atention"));
    Seconds(0.45f);
    EXPECT_TRUE(Playing("open_eyes"));
    Seconds(0.4f);
    EXPECT_TRUE(Playing(pumpkin->AwakeningSoundName()));
    EXPECT_FALSE(Playing(pumpkin->LaughSoundName()));
    Seconds(0.25f);  // the wake clip is 1.2 s
    EXPECT_EQ(State(pumpkin), "laugh");
    EXPECT_TRUE(Playing(pumpkin->LaughSoundName()));
    Seconds(3);
    EXPECT_TRUE(Playing(pumpkin->LaughSoundName())) << "it laughs on";
}

TEST_F(PumpkinForestTest, ATappedPumpkinSleepsAndForASecondATapDoesNothing) {
    ToTheField();
    SleepingPumpkin* pumpkin = Pumpkin();
    pumpkin->ActivateEnemy();
    // Past the 1.2 s wake clip, so the tap meets a laughing pumpkin and not one still waking.
    Seconds(1.5f);
    ASSERT_TRUE(Playing(pumpkin->LaughSoundName()));
    TapPumpkin(pumpkin);
    EXPECT_TRUE(Playing("knopka"));
    EXPECT_FALSE(pumpkin->IsActivated());
    EXPECT_FALSE(Playing(pumpkin->LaughSoundName()));
    EXPECT_FALSE(Glows(pumpkin));
    EXPECT_NEAR(game->LastEnemyActivatedTime(), engine::Time::GetTime(), 0.05f);  // the wake clock restarts
    EXPECT_EQ(State(pumpkin), "sleep");
    Seconds(0.5f);
    TapPumpkin(pumpkin);
    EXPECT_FALSE(pumpkin->IsActivated()) << "its collider is off for a second";
    // Completes the second since the first tap; the collider is on again and the next tap gets
    // through.
    Seconds(0.5f);
    TapPumpkin(pumpkin);
    EXPECT_TRUE(pumpkin->IsActivated()) << "tapped asleep with none awake, it wakes";
}

TEST_F(PumpkinForestTest, AnAwakePumpkinTheHeroineTouchesBoosCutsTheBudgetAndKnocksHerDown) {
    ToTheField();
    SleepingPumpkin* pumpkin = Pumpkin();
    pumpkin->ActivateEnemy();
    Seconds(1.5f);
    TimeController* dial = TimeController::Instance();
    const int budget = game->SearchDuration();
    const float dialBefore = dial->LeftTime();
    // Puts the pumpkin on the heroine instead of waiting for her to walk into it; the two frames
    // after that let the touch be noticed.
    pumpkin->GetTransform()->SetPosition(plompy->GetTransform()->Position() + engine::Vector3{0, 0.3f, 0});
    Frames(2);
    EXPECT_TRUE(Playing(pumpkin->BooSoundName()));
    EXPECT_FALSE(Playing(pumpkin->LaughSoundName()));
    EXPECT_FALSE(pumpkin->IsActivated());
    EXPECT_EQ(game->SearchDuration(), budget - 5);
    // The boo takes 5 from the game's own duration only. The dial loses just the two frames that
    // passed, about 0.03 s.
    EXPECT_NEAR(dial->LeftTime(), dialBefore - 2 * kFrame, 0.01f) << "the dial keeps its time";
    EXPECT_TRUE(pumpkin->GetTransform()->Find("Boo")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(plompy->IsPlompyDeafened());
    Seconds(1.25f);  // the boo effect, then she falls
    EXPECT_TRUE(plompy->IsPlompyDeafened());
    EXPECT_FALSE(Field()->WorldCanMoving());
    EXPECT_FALSE(pumpkin->GetTransform()->Find("Boo")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(State(pumpkin), "sleep");
    // The accepted range is the last tenth of a second, so the wake clock restarts when the boo is
    // over and not at the touch, 1.25 s earlier.
    EXPECT_NEAR(game->LastEnemyActivatedTime(), engine::Time::GetTime() - 0.05f, 0.05f);
}

TEST_F(PumpkinForestTest, TheEndCalmsTheLaughingPumpkinAndSilencesEveryLaugh) {
    ToTheField();
    SleepingPumpkin* pumpkin = Pumpkin();
    pumpkin->ActivateEnemy();
    Seconds(1.5f);
    // The laughs are started directly, and at most one of them is the woken pumpkin's own. Calming
    // that pumpkin would therefore not be enough to silence all three.
    for (const char* laugh : {"tikva 1", "tikva 2", "tikva 3"})
        QLM::AudioController::PlaySound(laugh, QLM::StreamGroup::FX, 1.0f, true);
    game->TimeIsOverHandler();
    EXPECT_FALSE(pumpkin->IsActivated());
    for (const char* laugh : {"tikva 1", "tikva 2", "tikva 3"}) EXPECT_FALSE(Playing(laugh)) << laugh;
}

TEST_F(PumpkinForestTest, NothingKnocksHerDownOrGetsHerUpBehindTheEndWindow) {
    ToTheField();
    SleepingPumpkin* pumpkin = Pumpkin();
    plompy->PlompyDefeane();  // down, the get-up pending
    pumpkin->ActivateEnemy();
    pumpkin->ShoutAttack(plompy);  // a boo whose knock-down is pending
    Seconds(0.5f);
    // The end comes while the get-up and the knock-down are both pending. The 5 s that follow
    // outlast them, and either one going through would show in the moving field, the item search
    // or her animation.
    game->AllElementsFoundHandler();
    Seconds(5);
    EXPECT_FALSE(Field()->WorldCanMoving());
    EXPECT_FALSE(Finder()->CanFindItems());
    EXPECT_EQ(plompy->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(PumpkinForestTest, APumpkinGivenBackToThePoolIsCalmed) {
    ToTheField();
    SleepingPumpkin* pumpkin = Pumpkin();
    pumpkin->ActivateEnemy();
    Seconds(0.5f);  // waking: its laugh is still to come
    pumpkin->ResetEnemy();
    EXPECT_FALSE(pumpkin->IsActivated());
    EXPECT_FALSE(Glows(pumpkin));
    EXPECT_EQ(pumpkin->GetTransform()->Parent(), Field()->IngredientsPoolParent());
    // By now 2.5 s have passed since the wake, well beyond the 1.2 s clip, so a laugh that had not
    // been cancelled would be playing.
    Seconds(2);
    EXPECT_FALSE(Playing(pumpkin->LaughSoundName()));
    EXPECT_FALSE(Field()->IsAnyEnemiesActivated());
}

TEST_F(PumpkinForestTest, ThePumpkinsCallsFollowItsSkinItsSizeItsLane) {
    // Taken straight from the pool: names, scale and layer can be read without the pumpkin being
    // on screen, so this test does not go to the field.
    SleepingPumpkin* pumpkin = dynamic_cast<SleepingPumpkin*>(Field()->EnemiesPool().front().Get());
    ASSERT_NE(pumpkin, nullptr);
    struct Calls {
        const char *skin, *awakening, *laugh, *boo;
    };
    // Skin "b" has no calls, and all three names must come out empty. As it comes last, names left
    // over from "d" would be noticed.
    for (const Calls& c : {Calls{"a", "tikva 9", "tikva 2", "booo2"}, Calls{"c", "tikva 6", "tikva 1", "booo2"},
                           Calls{"d", "tikva 10", "tikva 3", "booo1"}, Calls{"b", "", "", ""}}) {
        SCOPED_TRACE(c.skin);
        pumpkin->EnemySkeleton()->SetInitialSkinName(c.skin);
        // Has to follow the change of skin, since the names are chosen from the skin set at the
        // time of this call.
        pumpkin->GetPumpkinSounds();
        EXPECT_EQ(pumpkin->AwakeningSoundName(), c.awakening);
        EXPECT_EQ(pumpkin->LaughSoundName(), c.laugh);
        EXPECT_EQ(pumpkin->BooSoundName(), c.boo);
    }
    struct Lane {
        const char* point;
        float scale;
    };
    // The first word of the point's name gives the sorting layer, so "MiddleLayer AlwaysPumpkin"
    // is cut at the space to "MiddleLayer". A name that fits no lane, like "Lane", gets scale 0.9
    // and the layer "Default".
    for (const Lane& l : {Lane{"FarLayer", 0.7f}, Lane{"MiddleLayer AlwaysPumpkin", 0.8f}, Lane{"NearLayer", 0.9f},
                          Lane{"Lane", 0.9f}}) {
        SCOPED_TRACE(l.point);
        engine::GameObject* point = engine::GameObject::Create(l.point);
        pumpkin->SetEnemyToPointOnField(point->GetTransform());
        EXPECT_FLOAT_EQ(pumpkin->GetTransform()->LocalScale().x, l.scale);
        EXPECT_EQ(pumpkin->EnemyMeshRenderer()->SortingLayerName(),
                  std::string(l.point) == "Lane" ? "Default" : std::string(l.point).substr(0, std::string(l.point).find(' ')));
        EXPECT_TRUE(pumpkin->EnemyCollider()->Enabled());
    }
}

}  // namespace
}  // namespace game
