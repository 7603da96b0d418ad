/*
 * Steps the simulated ads SDK by hand and checks which events its manager raises and when. A test
 * passes a JSON configuration to Use, which builds the manager, attaches the recorder and runs one
 * step; after that the test calls the manager and lets time pass with SdkSeconds. Interstitial,
 * rewarded and load-failure events share one list of strings, so their order is checked along with
 * their content. The SDK's settings are static, so the configuration has to be in place before a
 * manager is built from it.
 */
#include "engine/platform/ads_sdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/platform/mediation_manager.h"
#include "engine/platform/screen.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// The SDK stepped by hand, one frame at a time, without the frame loop.
class AdsSdkTest : public EngineTest {
protected:
    // The order matters: the settings must be there when the manager is initialized, and the
    // listeners must be attached before the first step or its events go unrecorded. After that
    // step an ad with load_seconds 0 is ready to show.
    void Use(const std::string& config) {
        AdsSdk::Configure(config);
        manager = AdsSdk::GetManagerBuilder().Initialize();
        Watch();
        SdkSeconds(kFrame);
    }
    // Time passes in whole steps of kFrame, so a duration counts as the number of frames FramesIn
    // gives for it. The engine's own frame loop does not run.
    static void SdkSeconds(float t) {
        for (int i = 0; i < FramesIn(t); ++i) AdsSdk::Step(kFrame);
    }
    // The shown and closed events carry no ad kind, so an interstitial and a rewarded ad both
    // write plain "shown". A test that uses both has to tell them apart by their order. The
    // lambdas hold a pointer to the fixture, which must therefore outlive any step that raises
    // events.
    void Watch() {
        manager->OnInterstitialShown.Add([this] { events.push_back("shown"); });
        manager->OnInterstitialClosed.Add([this] { events.push_back("closed"); });
        manager->OnInterstitialFailedToShow.Add([this](const std::string& e) { events.push_back("failed: " + e); });
        manager->OnRewardedShown.Add([this] { events.push_back("shown"); });
        manager->OnRewardedCompleted.Add([this] { events.push_back("completed"); });
        manager->OnRewardedClosed.Add([this] { events.push_back("closed"); });
        manager->OnRewardedFailedToShow.Add([this](const std::string& e) { events.push_back("failed: " + e); });
        manager->OnFailedToLoadAd.Add([this](AdKind k, const std::string& e) { events.push_back(EnumName(k) + " not loaded: " + e); });
    }

    std::shared_ptr<MediationManager> manager;
    std::vector<std::string> events;
    // Another name for the capture the base fixture already holds, so tests here need not open a
    // second one.
    ScopedLogCapture& log = logs;
};

// For tests that are not about waiting: the ads load at once and no interval holds interstitials
// back.
constexpr const char* kQuick = R"({"interstitial_interval": 0, "auto_close_seconds": 2, "rewarded_watch_seconds": 1,
    "ads": {"Banner": {"load_seconds": 0}, "Interstitial": {"load_seconds": 0}, "Rewarded": {"load_seconds": 0}}})";

TEST_F(AdsSdkTest, ADamagedConfigurationIsLoggedAndGivesTheDefaults) {
    const struct {
        const char* text;
        const char* error;  // none: read without complaint
    } cases[] = {
        {"not json", "AdsSimulator is damaged"},
        {"[1, 2]", "AdsSimulator is damaged"},
        {R"({"interstitial_interval": "soon"})", "\"interstitial_interval\" of AdsSimulator has the wrong type"},
        {R"({"interstitial_interval": -5})", "\"interstitial_interval\" of AdsSimulator is negative"},
        {R"({"banner_px": [0, 50]})", "\"banner_px\" must be two sizes above 0"},
        {R"({"allowed_types": ["Banner", "Video"]})", "\"allowed_types\" must be ad type names or a number"},
        {R"({"manager_ids": [1]})", "\"manager_ids\" must be a list of texts"},
        {"{}", nullptr},
    };
    // Reset and the cleared log come first in each round, so an error or a setting left by the
    // previous case cannot satisfy the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        log.Clear();
        AdsSdk::Reset();
        AdsSdk::Configure(c.text);
        if (c.error) EXPECT_TRUE(log.Contains(LogType::Error, c.error));
        else EXPECT_EQ(log.Count(LogType::Error), 0);
        // A bad value is replaced by the default, not adjusted: -5 gives 60, not 0. The remaining
        // checks hold for every text, so one bad key must not disturb the other settings.
        EXPECT_EQ(AdsSdk::InterstitialInterval(), 60);
        AdsManagerBuilder builder = AdsSdk::GetManagerBuilder();
        EXPECT_EQ(builder.managersCount(), 1);
        EXPECT_EQ(builder.allowedAdFlags(), AdFlags::Banner | AdFlags::Interstitial | AdFlags::Rewarded);
        auto m = builder.Initialize();
        EXPECT_EQ(m->GetBannerWidthPx(), 320);
    }
}

TEST_F(AdsSdkTest, EventsArriveFromTheNextStepNeverInsideTheCall) {
    Use(kQuick);
    manager->ShowAd(AdKind::Interstitial);
    EXPECT_TRUE(events.empty());
    // The state changes inside ShowAd while its event waits for the step: at this point an
    // interstitial is on screen and the list is still empty. CloseFullscreen delays its event in
    // the same way.
    EXPECT_EQ(AdsSdk::FullscreenKind(), AdKind::Interstitial);
    AdsSdk::Step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
    AdsSdk::CloseFullscreen();
    EXPECT_EQ(events.size(), 1u);
    AdsSdk::Step(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "closed"}));
}

TEST_F(AdsSdkTest, TheIntervalKeepsInterstitialsBackFromItsRestart) {
    Use(R"({"interstitial_interval": 10, "ads": {"Interstitial": {"load_seconds": 0}}})");
    EXPECT_TRUE(manager->IsReadyAd(AdKind::Interstitial)) << "no interval before the first restart";
    AdsSdk::RestartInterstitialInterval();
    // 9.9 of the 10 seconds leave the ad held back. The refused show takes one more frame and 0.2
    // s follow, which brings the total past 10.
    SdkSeconds(9.9f);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial));
    // A show during the interval is not kept for later. It ends as a failure event on the next
    // step, and the caller has to ask again.
    manager->ShowAd(AdKind::Interstitial);
    SdkSeconds(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"failed: Interstitial interval not passed"}));
    SdkSeconds(0.2f);
    ASSERT_TRUE(manager->IsReadyAd(AdKind::Interstitial));
    manager->ShowAd(AdKind::Interstitial);
    SdkSeconds(kFrame);
    AdsSdk::CloseFullscreen();  // a closed interstitial restarts it
    SdkSeconds(kFrame);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial));
}

struct CloseCase {
    const char* name;
    AdKind kind;
    // Goes to SetPlayerClosesAds. When true, the ad stays open however long it has been on screen.
    bool player;
    // The auto_close_seconds setting. Zero does not mean an immediate close; it turns the timed
    // close off.
    float auto_close;
    float on_screen;  // seconds until the test looks
    // Whether CloseFullscreen is called once on_screen has passed.
    bool player_closes_then;
    // Must not be empty: its last entry also tells the test whether an ad should still be on
    // screen.
    std::vector<std::string> events;
};

class AdsSdkCloseTest : public AdsSdkTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AdsSdkCloseTest, FullscreenAdsCloseThemselvesOnlyWithoutAPlayer) {
    const CloseCase& c = GetParam();
    // std::to_string writes 2 as 2.000000, which is still a valid JSON number. The rewarded watch
    // time stays at 1 second for all cases.
    Use(std::string(R"({"interstitial_interval": 0, "rewarded_watch_seconds": 1, "auto_close_seconds": )") +
        std::to_string(c.auto_close) + R"(, "ads": {"Interstitial": {"load_seconds": 0}, "Rewarded": {"load_seconds": 0}}})");
    AdsSdk::SetPlayerClosesAds(c.player);
    manager->ShowAd(c.kind);
    SdkSeconds(c.on_screen);
    if (c.player_closes_then) AdsSdk::CloseFullscreen();
    // Events come a step after their cause, so a close requested on the line above needs these
    // extra steps before the list is compared.
    SdkSeconds(2 * kFrame);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(AdsSdk::FullscreenKind() == AdKind::None, c.events.back() == "closed");
}

// A rewarded ad goes by its watch time of 1 second, not by the 2 seconds of auto close: looked at
// after 1.05 s it is already completed and closed. Closed by the player at 0.5 s, it gives no
// "completed", so no reward is due. With a player it completes but stays open until closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsSdkCloseTest,
    ::testing::Values(
        CloseCase{"InterstitialAfterItsSeconds", AdKind::Interstitial, false, 2, 2.05f, false, {"shown", "closed"}},
        CloseCase{"InterstitialNotBefore", AdKind::Interstitial, false, 2, 1.9f, false, {"shown"}},
        CloseCase{"InterstitialNeverWithZero", AdKind::Interstitial, false, 0, 30, false, {"shown"}},
        CloseCase{"InterstitialWaitsForThePlayer", AdKind::Interstitial, true, 2, 30, false, {"shown"}},
        CloseCase{"RewardedWatchedThenClosed", AdKind::Rewarded, false, 2, 1.05f, false, {"shown", "completed", "closed"}},
        CloseCase{"RewardedWatchedStaysForThePlayer", AdKind::Rewarded, true, 2, 5, false, {"shown", "completed"}},
        CloseCase{"RewardedClosedEarly", AdKind::Rewarded, true, 2, 0.5f, true, {"shown", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsSdkTest, FillRunsOutAndAFailingShowFails) {
    Use(R"({"interstitial_interval": 0, "ads": {"Interstitial": {"fill": 1, "load_seconds": 0},
                                                "Rewarded": {"load_seconds": 0, "fail_show": true}}})");
    // The single fill is used by the ad shown here, so the next load reports "No Fill". That
    // report reaches the list ahead of "shown". Closing before any step loses nothing: "shown" and
    // "closed" both still arrive, in that order.
    manager->ShowAd(AdKind::Interstitial);
    AdsSdk::CloseFullscreen();
    SdkSeconds(0.5f);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial));
    // This ad loads normally and fails only when shown, so the failure comes as a show event and
    // not as a load event.
    manager->ShowAd(AdKind::Rewarded);
    SdkSeconds(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"Interstitial not loaded: No Fill", "shown", "closed",
                                                "failed: Simulated show failure"}));
    EXPECT_EQ(manager->GetLastActiveMediation(AdKind::Interstitial), AdsSdk::kNetworkName);

    // A failing start is thrown out of Initialize itself; it is not turned into an event.
    AdsSdk::Configure(R"({"init_throws": true})");
    EXPECT_THROW(AdsSdk::GetManagerBuilder().WithManagerId("other").Initialize(), Exception);
}

TEST_F(AdsSdkTest, ABannerSizeOutsideTheListIsRefused) {
    Use(kQuick);
    manager->SetBannerSize(static_cast<BannerSize>(0));
    EXPECT_TRUE(log.Contains(LogType::Warning, "AdsSimulator: banner size 0 is not a BannerSize; the banner stays Banner"));
    EXPECT_EQ(manager->bannerSize(), BannerSize::Banner);
    // The adaptive banner takes its width from the screen, so that number is read at run time. The
    // others are fixed sizes in pixels.
    const struct {
        BannerSize size;
        int width, height;
    } cases[] = {{BannerSize::Banner, 320, 50},
                 {BannerSize::Leaderboard, 728, 90},
                 {BannerSize::MediumRectangle, 300, 250},
                 {BannerSize::AdaptiveBanner, Screen::Width(), 50}};
    for (const auto& c : cases) {
        manager->SetBannerSize(c.size);
        EXPECT_EQ(manager->GetBannerWidthPx(), c.width) << EnumName(c.size);
        EXPECT_EQ(manager->GetBannerHeightPx(), c.height) << EnumName(c.size);
    }
}

TEST_F(AdsSdkTest, ABannerShowsOnceLoadedAndADisabledOneHides) {
    Use(R"({"ads": {"Banner": {"load_seconds": 1}}})");
    std::vector<std::string> banner;
    // Watch does not listen to banner events, so this test keeps a list of its own.
    manager->OnBannerShown.Add([&] { banner.push_back("shown"); });
    manager->OnBannerHidden.Add([&] { banner.push_back("hidden"); });
    manager->ShowAd(AdKind::Banner);
    // The banner is asked for before it has loaded. After 0.5 of its 1 second it is still hidden;
    // at 1.1 s it appears without a second ShowAd.
    SdkSeconds(0.5f);
    EXPECT_FALSE(manager->IsBannerVisible());
    SdkSeconds(0.6f);
    EXPECT_TRUE(manager->IsBannerVisible());
    manager->SetEnableAd(AdKind::Banner, false);
    SdkSeconds(kFrame);
    EXPECT_FALSE(manager->IsBannerVisible());
    EXPECT_EQ(banner, (std::vector<std::string>{"shown", "hidden"}));
}

}  // namespace
}  // namespace engine
