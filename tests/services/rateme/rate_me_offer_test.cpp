/*
 * Walks through real scene changes to check when an exit from a play scene is diverted to
 * RateMeScene and how the player then reaches the intended scene. GoTo and Exit wait for each
 * change to finish, the offer counts the exits, and the suspended target is resumed when
 * CloseDialogue raises the close event. The count lives in the offer held by the scene switcher,
 * which the fixture renews for each test.
 */
#include "services/rateme/rate_me_offer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/scenes/scene_loader.h"
#include "rate_me_fixture.h"
#include "services/rateme/close_button.h"
#include "services/rateme/rate_me_module.h"

namespace RateMePlugin {
namespace {

class RateMeOfferTest : public QLM::testing::RateMeTest {
protected:
    void GoTo(const std::string& scene) {
        QLM::SceneLoader::SwitchToScene(scene, 0.1f);
        ASSERT_TRUE(RunUntilIdle());
    }
    // Leaves the play scene for the other one; the scene it lands on.
    std::string Exit() {
        // Picks the other play scene, so target and current scene always differ. On a diverted
        // exit the result is RateMeScene, while the picked scene waits as the suspended one.
        GoTo(Active() == "NewShop" ? "PotionLaboratory" : "NewShop");
        return Active();
    }
    // Dereferences the offer that was found, so it may be used only where the switcher lists one,
    // as on the fixture's Android platform.
    static int Counted() { return QLM::SceneLoaderBase::FindOffer<RateMeOffer>()->rate_us_counter; }
    void CloseDialogue() {
        CloseButton::OnClose().Invoke();
        ASSERT_TRUE(RunUntilIdle());
    }
};

TEST_F(RateMeOfferTest, TheThirdAndTheSixthCountedExitGoThroughTheDialogueToTheirTarget) {
    GoTo("Map");
    GoTo("NewShop");
    GoTo("NewShop");
    EXPECT_EQ(Counted(), 0) << "the menu, the map and a change to the same scene do not count";
    EXPECT_EQ(Exit(), "PotionLaboratory");
    EXPECT_EQ(Exit(), "NewShop");
    EXPECT_EQ(Exit(), "RateMeScene");
    EXPECT_TRUE(log.Contains("RateMe counter: 3"));
    EXPECT_EQ(RateMeModule::is_shown(), RateMeModule::DialogState::ShowOnScene);
    EXPECT_EQ(QLM::SceneLoaderBase::GetSuspendedSceneName(), "PotionLaboratory");
    CloseDialogue();
    EXPECT_EQ(Active(), "PotionLaboratory");

    // Within 120 s of leaving the dialogue nothing counts.
    for (int i = 0; i < 4; ++i) EXPECT_NE(Exit(), "RateMeScene");
    EXPECT_EQ(Counted(), 3);
    StepSeconds(120);
    // Counting resumes at 3: these two exits make 4 and 5, and the next makes 6, again a multiple
    // of three.
    EXPECT_NE(Exit(), "RateMeScene");
    EXPECT_NE(Exit(), "RateMeScene");
    EXPECT_EQ(Exit(), "RateMeScene");
    EXPECT_EQ(Counted(), 6);
    CloseDialogue();
    // Gets past the 120 s pause first, so that only the limit of two dialogues can explain why
    // three more exits pass undiverted.
    StepSeconds(121);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Exit(), "RateMeScene") << "at most twice a run";
}

TEST_F(RateMeOfferTest, NeitherTheInternetNorEarlierAnswersStopTheRedirect) {
    // A positive answer and three closes would each refuse an unforced show, as would the missing
    // connection, so the redirect must not depend on those checks.
    engine::Prefs::SetInt(RateMeModule::positive_var, 1);
    engine::Prefs::SetInt(RateMeModule::closed_var, 3);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    GoTo("NewShop");
    Exit();
    Exit();
    EXPECT_EQ(Exit(), "RateMeScene");
}

TEST_F(RateMeOfferTest, AChangeAimedAtTheDialogueSceneIsAnErrorAndSetsNothingUp) {
    GoTo("RateMeScene");
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "You can't call transition to RateMeScene! You must configure offer handler in CustomSettings scripts."));
    EXPECT_FALSE(RateMeModule::IsVisible());
}

TEST_F(RateMeOfferTest, TheOfferIsDroppedOffMobileAndWithoutItsScene) {
    RateMeOffer offer;
    EXPECT_FALSE(offer.IsEmpty());
    EXPECT_EQ(offer.priority(), 50);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(offer.IsEmpty());
    // A mobile platform again, so the offer is now empty only because the new build list lacks
    // RateMeScene.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::SceneManager::SetBuildList({"InitScene", "MainMenu", "NewShop"});
    EXPECT_TRUE(offer.IsEmpty());
}

TEST_F(RateMeOfferTest, OffMobilePlatformsTheSwitcherDoesNotListIt) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // SetUp has already listed the offers for Android, so they must be made again after the
    // platform changes.
    QLM::SceneLoaderBase::InitializeSceneOffers();  // a run on the desktop
    GoTo("NewShop");
    EXPECT_EQ(QLM::SceneLoaderBase::FindOffer<RateMeOffer>(), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Exit(), "RateMeScene");
}

TEST_F(RateMeOfferTest, TheClassIsFoundByItsQualifiedName) {
    auto offer = QLM::InitializeSceneOfferAttribute::CreateByName("RateMePlugin.RateMeOffer");
    EXPECT_NE(dynamic_cast<RateMeOffer*>(offer.get()), nullptr);
    EXPECT_EQ(QLM::InitializeSceneOfferAttribute::CreateByName("RateMeOffer"), nullptr);
}

}  // namespace
}  // namespace RateMePlugin
