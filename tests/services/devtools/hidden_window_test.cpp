/*
 * Checks the hidden developer window by opening it over a simulated main menu, using its handlers
 * and controls, and reading label texts, ad SDK settings and preferences. Opening takes two
 * frames: the information text is written at once, while the zero ad interval is expected only
 * when both have run. Ad tests therefore open, step twice, act, then step again where a result
 * arrives later. The last test opens no window and checks only the text built for scene offers.
 */
#include "services/devtools/hidden_window.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "audio/audio_controller.h"
#include "audio/audio_stream_container.h"
#include "devtools_fixture.h"
#include "engine/data/prefs.h"
#include "engine/platform/mediation_manager.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/ads/base_banner_lifecycle.h"
#include "services/devtools/test_helper.h"
#include "services/rateme/rate_me_offer.h"
#include "services/rateme/rate_me_plugin_module.h"

namespace QLM {
namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;

class HiddenWindowTest : public testing::DevtoolsTest {
protected:
    // Opened over the main menu; Step(2) finishes it.
    HiddenWindow* Open() {
        window = HiddenWindow::Open("MainMenu", HiddenWindow::CreateCanvas());
        return window;
    }
    // Picks the label by the numeric value of the ad kind, so the order of the four labels must
    // match the order of AdKind.
    static std::string Line(const std::array<engine::Ref<engine::Text>, 4>& lines, AdKind kind) {
        return lines[static_cast<int>(kind)]->GetText();
    }
    static std::string Info() { return engine::GameObject::Find("HiddenInfo/HiddenInfo/RectView/Content/Text")->GetComponent<engine::Text>()->GetText(); }
    template <class T>
    static T* Control(const char* label) {
        engine::GameObject* go = engine::GameObject::Find(label);
        return go ? go->GetComponent<T>() : nullptr;
    }
    HiddenWindow* window = nullptr;
};

TEST_F(HiddenWindowTest, TheInformationBlockIsWrittenBeforeTheIntervalGoesToZero) {
    engine::AdsSdk::Configure(R"({"manager_ids": ["main", "promo"], "interstitial_interval": 45})");
    engine::SystemInfo::SetProcessorCount(8);
    engine::SystemInfo::SetProcessorFrequency(2400);
    engine::SystemInfo::SetOperatingSystem("TestOS 1");
    engine::SystemInfo::SetSystemMemorySize(4096);
    engine::SystemInfo::SetGraphicsMemorySize(512);
    Open();
    // Copied before any frame runs, so the text must already hold the 45 while the SDK still has
    // it.
    const std::string first = Info();
    // Only the part before the rate-me line is compared; that line has its own test at the end.
    EXPECT_EQ(first.substr(0, first.find("Rate Me")),
              "com.potionshop.witch: <b>1.0.0</b>\n"
              "Engine: <b>1.0.0</b> Prototype: <b>7.0.1</b> Ads SDK: <b>" + engine::AdsSdk::Version() + "</b>\n"
              "Core: 8x2400hz TestOS 1 RAM: 4096 GPU: 512\n"
              "Audience:<b>Children</b>|Inter delay:<b>45</b>|Banner refresh:<b>30</b>|LoadMode:<b>Auto</b>|Consent:<b>Undefined</b>\n");
    Step(2);
    EXPECT_EQ(engine::AdsSdk::InterstitialInterval(), 0);
    EXPECT_NE(engine::GameObject::Find("Open Debugger 1"), nullptr) << "one debugger per manager id";
    window->CloseWindow();
    // Closing must give back the configured 45; otherwise the game would go on with no pause
    // between interstitials.
    EXPECT_EQ(engine::AdsSdk::InterstitialInterval(), 45);
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(HiddenWindowTest, AWindowGoneBeforeItsLastFrameLeavesTheIntervalAndTheSdkAlone) {
    MakeManager();
    const float interval = engine::AdsSdk::InterstitialInterval();
    // This count serves for both events checked below, so they must have equally many listeners
    // before the window opens.
    const int listeners = Sdk()->OnLoadedAd.Count();
    for (bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "unloaded");
        Open();
        // One frame only, which leaves the opening unfinished: the next frame would change the
        // interval and add the listeners.
        Step();
        if (close)
            window->CloseWindow();
        else
            engine::Object::Destroy(engine::GameObject::Find("HiddenInfo"));
        // Three more frames go past the point where the opening would have finished, so work left
        // pending would show up here.
        Step(3);
        EXPECT_EQ(engine::GameObject::Find("HiddenInfo"), nullptr);
        EXPECT_EQ(engine::AdsSdk::InterstitialInterval(), interval);
        EXPECT_EQ(Sdk()->OnLoadedAd.Count(), listeners);
        EXPECT_EQ(Sdk()->OnInterstitialShown.Count(), listeners);
    }
}

TEST_F(HiddenWindowTest, AnInterstitialHidesTheWindowUntilItCloses) {
    MakeManager();
    Open();
    Step(2);
    EXPECT_EQ(Line(window->currentAdInfo, AdKind::Interstitial), "Interstitial Ad: Ready");
    EXPECT_EQ(Line(window->lastAdInfo, AdKind::Interstitial), "Last Interstitial information not found");
    window->OnShowInterstitial();
    Step();
    EXPECT_EQ(engine::AdsSdk::FullscreenKind(), AdKind::Interstitial);
    // Only the base object is switched off; the window itself lives on and turns it back on when
    // the ad closes.
    EXPECT_FALSE(window->baseObject->ActiveSelf());
    // Entry 1 follows the interstitial and entry 2 the rewarded ad, each with a status text of its
    // own.
    EXPECT_EQ(window->adListeners[1]->info->GetText(), "Interstitial Ad: Visible");
    CloseAd();
    EXPECT_TRUE(window->baseObject->ActiveSelf());
    EXPECT_EQ(Line(window->lastAdInfo, AdKind::Interstitial), "Last Interstitial: SimulatedNetwork");
    EXPECT_EQ(window->adListeners[1]->info->GetText(), "Interstitial Ad: Successful Impression");
}

TEST_F(HiddenWindowTest, AWatchedRewardedAdIsASuccessAndARefusedOneAFailNextFrame) {
    MakeManager();
    Open();
    Step(2);
    window->OnShowRewarded();
    EXPECT_FALSE(window->baseObject->ActiveSelf());
    // Lets 1.1 seconds of the ad play before closing it, and the impression then counts as
    // completed.
    StepSeconds(1.1f);
    CloseAd();
    EXPECT_TRUE(window->baseObject->ActiveSelf());
    EXPECT_EQ(Line(window->lastAdInfo, AdKind::Rewarded), "Last Rewarded: Success SimulatedNetwork");
    EXPECT_EQ(window->adListeners[2]->info->GetText(), "Rewarded Ad: Impression and Completed");

    // With the kind disabled the show request is refused, so the window must not hide: no ad would
    // come whose closing could bring it back.
    Sdk()->SetEnableAd(AdKind::Rewarded, false);
    window->OnShowRewarded();
    EXPECT_TRUE(window->baseObject->ActiveSelf());
    Step(2);
    EXPECT_EQ(Line(window->lastAdInfo, AdKind::Rewarded), "Last Rewarded: Fail SimulatedNetwork");
}

TEST_F(HiddenWindowTest, TheBannerSwitchAndTheMarkerStandForEachOther) {
    MakeManager();
    Open();
    Step(2);
    BaseBannerLifecycle* lifecycle = AdsManager::smallBannerLifecycle();
    auto* place = window->bannerPlace->GetGameObject();
    window->bannerVisibleToggle->SetIsOn(true);
    Step(2);
    EXPECT_TRUE(lifecycle->IsVisible());
    EXPECT_FALSE(place->ActiveSelf());
    window->bannerVisibleToggle->SetIsOn(false);
    Step(2);
    EXPECT_FALSE(Sdk()->IsBannerVisible());
    EXPECT_TRUE(place->ActiveSelf()) << "the marker shows where the banner was";
    auto* rect = static_cast<engine::RectTransform*>(place->GetTransform());
    // The marker stands at the bottom centre and covers the lowest 15 percent of its parent's
    // height. Both x anchors are 0.5, so it does not stretch sideways and its width is the size
    // delta of 350.
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0.5f, 0.15f));
    EXPECT_EQ(rect->SizeDelta().x, 350);
}

TEST_F(HiddenWindowTest, TopOrBottomMirrorsTheBannerOnlyWhenItChangesItsEdge) {
    MakeManager();
    Open();
    Step(2);
    struct Case {
        BannerPosition start;
        bool bottom;
        BannerPosition end;
    };
    using P = BannerPosition;
    // The first six cases cross to the other edge and keep their left, centre or right place, as
    // BottomLeft with bottom false gives TopLeft. The last two already lie on the requested edge
    // and must not move, since a plain mirror would send them away from it.
    for (const Case& c : {Case{P::BottomCenter, false, P::TopCenter}, Case{P::BottomLeft, false, P::TopLeft},
                          Case{P::BottomRight, false, P::TopRight}, Case{P::TopLeft, true, P::BottomLeft},
                          Case{P::TopRight, true, P::BottomRight}, Case{P::TopCenter, true, P::BottomCenter},
                          Case{P::TopCenter, false, P::TopCenter}, Case{P::BottomLeft, true, P::BottomLeft}}) {
        SCOPED_TRACE(engine::EnumName(c.start) + (c.bottom ? " to the bottom" : " to the top"));
        AdsManager::SetBannerPosition(c.start);
        window->MoveBannerTopBot(c.bottom);
        EXPECT_EQ(AdsManager::GetAdPos(), c.end);
    }
    auto* view = static_cast<engine::RectTransform*>(window->mainScrollRect->GetTransform());
    // The loop ended at BottomLeft, so switching "down" off takes the banner to TopLeft and lowers
    // the top of the scroll view to 0.83, which frees the upper 17 percent. Moving left afterwards
    // must keep that top edge.
    window->bannerDownToggle->SetIsOn(false);
    EXPECT_EQ(view->AnchorMax(), engine::Vector2(1, 0.83f)) << "room for the banner at the top";
    window->MoveBannerLeft();
    EXPECT_EQ(AdsManager::GetAdPos(), P::TopLeft);
}

TEST_F(HiddenWindowTest, TheUtilitiesActOnTheRunningGame) {
    Open();
    Step(2);
    Control<engine::Toggle>("Test Helper")->SetIsOn(true);
    EXPECT_NE(ServiceContainer::GetGameObject()->GetComponent<HiddenInformation::TestHelper>(), nullptr);
    Control<engine::Toggle>("Test Helper")->SetIsOn(false);
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<HiddenInformation::TestHelper>(), nullptr);

    engine::Prefs::SetInt("money", 30);
    Control<engine::Button>("Clear data")->onClick.Invoke();
    EXPECT_FALSE(engine::Prefs::HasKey("money"));
    // Writes the pending changes now, so that the dirty check after the music switch can only
    // report a change made by that switch.
    engine::Prefs::Save();

    AudioStreamContainer* music = AudioController::GetGroup(StreamGroup::MUSIC);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(Control<engine::Toggle>("Enable Music")->IsOn());
    Control<engine::Toggle>("Enable Music")->SetIsOn(false);
    EXPECT_TRUE(music->IsMuted());
    EXPECT_FALSE(engine::Prefs::IsDirty()) << "not stored";

    Control<engine::Button>("Open Debugger 0")->onClick.Invoke();
    EXPECT_TRUE(log.Contains("mediation debugger opened for main"));
}

// An offer shown once a session, marked under a name of its own; live only within its test, so
// the switchers of later tests drop it.
struct OncePerSession : RateMePlugin::RateMeOffer {
    static constexpr const char* kName = "Tests.OncePerSessionOffer";
    static inline bool live = false;
    bool IsEmpty() override { return !live || RateMeOffer::IsEmpty(); }
    // The largest float as interval never runs out in practice, and it is what makes the text say
    // "Once per session" in place of seconds.
    float Interval(const std::string&) override { return FLT_MAX; }
};

TEST_F(HiddenWindowTest, TheRateMeLineNamesTheOffersRule) {
    RateMePlugin::RegisterRateMeModule();
    InitializeSceneOfferAttribute::Mark<OncePerSession>(OncePerSession::kName);
    OncePerSession::live = true;
    engine::SceneManager::SetBuildList({"InitScene", "MainMenu", "RateMeScene"});
    engine::SceneManager::SetSource({[](const std::string&) { return true; }, {}});
    const std::string scenes = "after: <b>GhostsCollection NewShop OverwhelmZombie PotionLaboratory PumpkinAttack PumpkinMineField </b>scenes. ";
    // With no name given the text is for the rate-me offer, whose interval is 120 seconds.
    EXPECT_EQ(HiddenWindow::AddSceneOffersInfo(), scenes + "With interval: <b>120</b> sec");
    EXPECT_EQ(HiddenWindow::AddSceneOffersInfo(OncePerSession::kName), scenes + "<b>Once per session</b>");
    OncePerSession::live = false;

    // An unknown name is logged as an exception but not thrown to the caller, who still gets a
    // text to show.
    EXPECT_EQ(HiddenWindow::AddSceneOffersInfo("RateMePlugin.Missing"), "is <b>not defined!</b>");
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "The scene offer class RateMePlugin.Missing is not defined"));
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(HiddenWindow::AddSceneOffersInfo(), "is <b>disabled!</b>");
}

}  // namespace
}  // namespace QLM
