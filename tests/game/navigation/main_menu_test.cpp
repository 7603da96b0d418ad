/*
 * Plays the main menu scene frame by frame and checks how its parts act on each other. The menu
 * controller paces the throws, a landing bag recolours the vat and swaps its bubbles, and a throw
 * that frightens the heroine angers the owl a second later. Tests that need exact timing switch
 * the menu controller off and start the throws themselves. Randomly chosen results are checked
 * over many rounds, and sounds serve as evidence of which reaction ran. The play button's choice
 * between intro and map is followed through the stored preferences, also across a reload from
 * disk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "audio/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_loader.h"
#include "game/navigation/main_menu_controller.h"
#include "game/navigation/main_menu_owl_controller.h"
#include "game/navigation/menu_plompy.h"
#include "game/navigation/navigation_fixture.h"
#include "game/navigation/play_button_controller.h"

namespace game {
namespace {

using Color = MenuPlompy::PotionColor;

class MainMenuTest : public testing::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        OpenScene("MainMenu");
        menu_ = Find<MainMenuController>("MainMenuController");
        plompy_ = Find<MenuPlompy>("Plompy");
        owl_ = Find<MainMenuOwlController>("Owl");
        ASSERT_TRUE(menu_ && plompy_ && owl_);
    }
    static bool Playing(const std::string& sound) { return QLM::AudioControllerBase::IsSoundPlaying(sound); }
    // Looks among the children of the vat, so the Vat object must exist; a child that is not there
    // gives null instead.
    static engine::ParticleSystem* System(const std::string& name) {
        engine::Transform* t = engine::GameObject::Find("Vat")->GetTransform()->Find(name);
        return t ? t->GetComponent<engine::ParticleSystem>() : nullptr;
    }
    // A finger on the owl, lifted the next frame.
    void TapOwl() {
        // Pointer input is queued in screen coordinates, so the owl's world position goes through
        // the main camera first. Press and lift get a frame each, which makes a tap two frames
        // long.
        const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(owl_->GetTransform()->Position());
        engine::Input::QueuePointerDown({at.x, at.y});
        Frame();
        engine::Input::QueuePointerUp({at.x, at.y});
        Frame();
    }
    // The owl's collider is what receives the finger, so its enabled state tells whether a tap
    // would be taken or ignored.
    bool OwlListens() const { return owl_->GetComponent<engine::Collider2D>()->Enabled(); }
    // One throw from the heroine's hand to its landing.
    void Throw() {
        // The bag is already active when ThrowBagToVat returns, so the loop below really waits for
        // the flight; the bag going inactive marks the landing.
        plompy_->ThrowBagToVat();
        while (plompy_->_bag->GetGameObject()->ActiveSelf()) Frame();
    }

    MainMenuController* menu_ = nullptr;
    MenuPlompy* plompy_ = nullptr;
    MainMenuOwlController* owl_ = nullptr;
};

// ---- the menu ----

TEST_F(MainMenuTest, TheMenuPlaysItsMusicAndPacesTheThrowsFromThreeSecondsOn) {
    EXPECT_TRUE(QLM::AudioController::IsSoundPlaying("GameBackground", QLM::StreamGroup::MUSIC));
    EXPECT_EQ(menu_->_throwingIngredientDelta, 8);
    // However short the interval, nothing is thrown while the pacing has not started.
    menu_->_throwingIngredientDelta = 0.01f;
    engine::Animator* heroine = plompy_->GetComponent<engine::Animator>();
    // Stops just short of the three seconds. A last throwing time of 0 means that no throw has
    // been made yet.
    for (int frame = 0; frame < FramesIn(2.9f); ++frame) {
        Frame();
        ASSERT_EQ(menu_->LastThrowingTime(), 0);
        ASSERT_NE(heroine->GetCurrentAnimatorStateInfo(0).name, "throw");
    }
    // 2.9 + 0.2 = 3.1 s is past the start of the pacing, so the time of the last throw must now be
    // close to the current time.
    Seconds(0.2f);
    EXPECT_NEAR(menu_->LastThrowingTime(), engine::Time::GetTime(), 0.2f);
    // From then on one bag an interval: the time of the last one moves on by the interval.
    menu_->_throwingIngredientDelta = 8;
    Frame();
    const float started = menu_->LastThrowingTime();
    int throws = 0;
    float last = started;
    // With 8 s between bags, throws fall about 8 s and 16 s after the starting one; the next, at
    // 24 s, lies outside the 20 s window, hence two.
    for (int frame = 0; frame < FramesIn(20); ++frame) {
        Frame();
        if (menu_->LastThrowingTime() == last) continue;
        ++throws;
        EXPECT_NEAR(menu_->LastThrowingTime() - last, 8, 0.05f);
        last = menu_->LastThrowingTime();
    }
    EXPECT_EQ(throws, 2);
    // The heroine has several idle clips, so just the common start of their names is compared.
    EXPECT_EQ(heroine->GetCurrentAnimatorStateInfo(0).name.substr(0, 4), "idle") << "back to idling after the throws";
}

// ---- the heroine ----

TEST_F(MainMenuTest, EachThrowSplashesAndGivesTheVatAnotherColourFromTheTable) {
    menu_->SetEnabled(false);  // no throws of the menu's own
    auto* water = plompy_->_potionWater.Get();
    auto* waves = plompy_->_potionWaves.Get();
    Color before = plompy_->CurrentPotionColor();
    EXPECT_EQ(before, Color::Green);
    // The bag leaves the hand tilted on all three axes and spins on its way into the vat.
    engine::Transform* bag = plompy_->_bag.Get();
    plompy_->ThrowBagToVat();
    EXPECT_TRUE(bag->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bag->Position(), plompy_->_posInHand->Position());
    const engine::Quaternion tilted = bag->LocalRotation();
    EXPECT_EQ(tilted, engine::Quaternion::Euler({-18, -18, -18}));
    Seconds(0.25f);  // 15 updates of 12 degrees: upside down
    EXPECT_NE(bag->LocalRotation(), tilted);
    // Together with the 0.25 s above this makes 1.05 s, enough for the bag to land on the target
    // and be hidden.
    Seconds(0.8f);
    EXPECT_FALSE(bag->GetGameObject()->ActiveSelf());
    EXPECT_LT((bag->Position() - plompy_->_throwTarget->Position()).Magnitude(), 1e-3f);
    // The first throw has already changed the colour, so the starting point for the loop is read
    // again, and the two seconds let that change finish.
    before = plompy_->CurrentPotionColor();
    Seconds(2);

    std::set<Color> seen;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        Throw();
        const Color now = plompy_->CurrentPotionColor();
        EXPECT_NE(now, before) << "never the same colour twice";
        seen.insert(now);
        EXPECT_TRUE(Playing("splash4"));
        // The particle systems are named after the colours. Going from Green to Pink, for example,
        // must play PinkMagic for the new colour and show GreenSplash for the old one.
        const std::string name = engine::EnumName(now);
        EXPECT_TRUE(System(name + "Magic")->IsPlaying());
        EXPECT_TRUE(System(engine::EnumName(before) + "Splash")->GetGameObject()->ActiveSelf());
        // The water and the waves take time to reach their new tint, so the table values are
        // compared only after just over two seconds, as 8-bit colours to keep float rounding out.
        Seconds(2.05f);
        EXPECT_EQ(engine::Color32(water->GetColor()), MenuPlompy::potionWaterColor[static_cast<size_t>(now)]);
        EXPECT_EQ(engine::Color32(waves->GetColor()), MenuPlompy::potionWavesColor[static_cast<size_t>(now)]);
        before = now;
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(MainMenuTest, OldBubblesEndTheirCycleWhileTheNewOnesLoop) {
    engine::ParticleSystem* green = System("GreenBubbles");
    ASSERT_EQ(plompy_->CurrentBubleParticle(), green);
    // A system below the running one follows it.
    auto* below = engine::GameObject::Create("Pop");
    below->GetTransform()->SetParent(green->GetTransform());
    auto* pop = below->AddComponent<engine::ParticleSystem>();
    Frame();
    // Calling the change directly, without a throw, fixes the moment from which the old bubbles'
    // remaining cycle is measured.
    plompy_->ChangeBubleParticles(Color::Pink);
    engine::ParticleSystem* pink = System("PinkBubbles");
    EXPECT_EQ(plompy_->CurrentBubleParticle(), pink);
    EXPECT_TRUE(pink->Loop());
    EXPECT_TRUE(pink->IsPlaying());
    EXPECT_TRUE(pink->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(green->Loop());
    EXPECT_FALSE(pop->Loop());
    EXPECT_TRUE(green->GetGameObject()->ActiveSelf()) << "the old bubbles finish their cycle";
    Seconds(green->Duration() + 0.05f);
    EXPECT_FALSE(green->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(pink->GetGameObject()->ActiveSelf());
    // A colour that comes back within the old cycle keeps its bubbles running.
    plompy_->ChangeBubleParticles(Color::Orange);
    plompy_->ChangeBubleParticles(Color::Pink);
    // Runs past the moment at which the switch from pink to orange would have hidden the pink
    // bubbles. That hiding must not hit them now that pink is current again, while orange does go.
    Seconds(pink->Duration() + 0.05f);
    EXPECT_TRUE(pink->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(pink->IsPlaying());
    EXPECT_FALSE(System("OrangeBubbles")->GetGameObject()->ActiveSelf());
}

TEST_F(MainMenuTest, OneThrowInFiveFrightensTheHeroineAndAngersTheOwlASecondLater) {
    menu_->SetEnabled(false);  // no throws of the menu's own
    // Shortens the flight so that 400 throws take little game time.
    plompy_->_throwDuration = 0.05f;
    int frights = 0;
    const int throws = 400;
    for (int i = 0; i < throws; ++i) {
        Throw();
        const bool fright = Playing("magic_demon");
        frights += fright;
        // Comparing the two flags for inequality demands exactly one of them: either the fright
        // sound or one of the spells, not both and not neither.
        EXPECT_NE(fright, Playing("magic_spell1") || Playing("magic_spell2") || Playing("magic_spell3"));
        // Clears the effects still playing, so that the next round hears its own sounds and not
        // those of this throw.
        QLM::AudioControllerBase::ReleaseLeaveMusic();
    }
    // One in five of 400 is 80. The limits of 56 and 104 lie three standard deviations (8 each)
    // away, which leaves room for chance but would expose a clearly different rate.
    EXPECT_GT(frights, throws * 0.14);
    EXPECT_LT(frights, throws * 0.26);

    // The owl reacts a second after the landing, also while it is still busy with a reaction.
    Seconds(3);
    Throw();
    owl_->MakeOwlAngry();
    QLM::AudioControllerBase::ReleaseLeaveMusic();
    Seconds(0.9f);
    EXPECT_FALSE(Playing("owl1") || Playing("owl2"));
    Seconds(0.2f);
    EXPECT_TRUE(Playing("owl1") || Playing("owl2"));
    EXPECT_FALSE(OwlListens());
}

TEST_F(MainMenuTest, TheNextIdleIsNeverTheOneBefore) {
    auto* heroine = plompy_->GetComponent<engine::Animator>();
    EXPECT_EQ(heroine->GetInteger(MenuPlompy::kRandomIdle), 2);
    std::set<int> seen;
    // The four possible values are 2 to 5. Each draw is compared with the one before it, and all
    // four must turn up in the end.
    for (int i = 0; i < 200; ++i) {
        const int before = heroine->GetInteger(MenuPlompy::kRandomIdle);
        plompy_->SetNextRandomIdle();
        const int now = heroine->GetInteger(MenuPlompy::kRandomIdle);
        ASSERT_NE(now, before);
        ASSERT_GE(now, 2);
        ASSERT_LE(now, 5);
        seen.insert(now);
    }
    EXPECT_EQ(seen.size(), 4u);
}

// ---- the owl ----

TEST_F(MainMenuTest, TapsAlternateShakeAndAngryAndAreIgnoredWhileTheOwlReacts) {
    EXPECT_FLOAT_EQ(owl_->ShakeDuration(), 1.0f);
    EXPECT_FLOAT_EQ(owl_->AngryDuration(), 1.4f);
    TapOwl();
    EXPECT_TRUE(Playing("owl1"));
    EXPECT_FALSE(OwlListens());
    TapOwl();  // ignored: it would have made the owl angry
    EXPECT_FALSE(Playing("owl2"));
    Seconds(1);
    ASSERT_TRUE(OwlListens());
    // This tap angers the owl, which shows that the ignored one did not use up a turn in the
    // alternation.
    TapOwl();
    EXPECT_TRUE(Playing("owl2"));
    Seconds(1.8f);  // the angry clip plus the offset
    EXPECT_FALSE(OwlListens());
    // The angry clip of 1.4 s and the 0.5 s offset make 1.9 s, which falls between this check and
    // the one before.
    Seconds(0.15f);
    ASSERT_TRUE(OwlListens());
    QLM::AudioControllerBase::ReleaseLeaveMusic();
    TapOwl();
    EXPECT_TRUE(Playing("owl1")) << "a shake again";
}

TEST_F(MainMenuTest, CallShakeOwlShakesFromNowOnEveryShakeAndOffset) {
    owl_->CallShakeOwl();
    EXPECT_TRUE(owl_->IsInvoking("ShakeOwl"));
    Frame();
    EXPECT_FALSE(OwlListens());
    // The shake lasts 1 s and the offset adds 0.5 s before the next one, so the owl listens again
    // at 1.1 s and has stopped listening by 1.55 s.
    Seconds(1.1f);
    EXPECT_TRUE(OwlListens());
    Seconds(0.45f);
    EXPECT_FALSE(OwlListens()) << "the next shake 1.5 s after the first";
}

// ---- the play button ----

TEST_F(MainMenuTest, TheFirstPressOpensTheIntroAndEveryLaterOneTheMapAlsoAfterARestart) {
    auto* play = Find<PlayButtonController>("MenuUI/PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(engine::Prefs::HasKey(PlayButtonController::kShowCutSceneKey));
    // The default of -1 tells a stored 0 apart from a key that is absent: opening the menu has
    // already written the key.
    EXPECT_EQ(engine::Prefs::GetInt(PlayButtonController::kShowCutSceneKey, -1), 0);
    const int saves = engine::Prefs::SaveCount();
    play->OnButtonClick();
    EXPECT_EQ(engine::Prefs::GetInt(PlayButtonController::kShowCutSceneKey), 1);
    EXPECT_EQ(engine::Prefs::SaveCount(), saves) << "the key reaches storage with the next save";
    EXPECT_EQ(QLM::SceneLoaderBase::GetTargetSceneName(), "StartCutScene");
    Seconds(1.5f);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The press above changed the key without saving it. Here it is saved before the store is
        // read back from disk, which stands in for a restart of the game.
        engine::Prefs::SetInt(PlayButtonController::kShowCutSceneKey, 1);
        engine::Prefs::Save();
        ReloadStoreFromDisk();
        OpenScene("MainMenu");
        play = Find<PlayButtonController>("MenuUI/PlayButton");
        EXPECT_EQ(play->ShowCutScene(), 1);
        play->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(QLM::SceneLoaderBase::GetTargetSceneName(), "Map");
        EXPECT_EQ(engine::Prefs::GetInt(PlayButtonController::kShowCutSceneKey), 1);
        Seconds(1.5f);
    }
}

}  // namespace
}  // namespace game
