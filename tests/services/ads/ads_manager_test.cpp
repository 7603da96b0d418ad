/*
 * Runs the static AdsManager over the simulated SDK and checks what its callers depend on: a
 * rewarded request ends in one callback, a refused show still releases those who wait for it, and
 * a failed start leaves no manager behind. Most tests shape the SDK configuration or the mask
 * first, call MakeManager, request an ad and then step frames, because results arrive after the
 * request has returned. Fullscreen ads stay open until the test closes them. The last tests follow
 * mask and mute changes into the SDK and the SDK's limits back into the stored mask.
 */
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "framework/services/startup_hooks.h"
#include "services/ads/ads_interop.h"
#include "services/ads/pause_scene_loading_to_consent.h"

namespace QLM {
namespace {

using engine::AdsSdk;

// The counters add up over a whole test, so a second request in the same test is checked against
// the running totals.
class AdsManagerTest : public testing::AdsTest {
protected:
    // Counts the outcomes of one rewarded request.
    AdsManager::Callback Success() { return AdsManager::Callback([this] { ++successes; }); }
    AdsManager::Callback Failure() { return AdsManager::Callback([this] { ++failures; }); }
    // Called at the start of a test that needs the exact sequence of flag writes, not just the
    // final value.
    void WatchFlag() {
        AdsInterop::OnFullscreenAdVisibilityChanged += engine::Action<bool>([this](bool v) { flags.push_back(v); });
    }

    int successes = 0;
    int failures = 0;
    std::vector<bool> flags;
};

// ---- rewarded requests: exactly one callback ----

struct RewardedCase {
    // One way a request can go, from the SDK's setup to the callback it must end in.
    const char* name;
    const char* rewarded;  // the SDK's rewarded entry
    AdTypeFlags mask;
    float watched;  // seconds on screen before the player closes it; 0: nothing to close
    // What the request itself returns, which is not the outcome: FailedToShow returns true and
    // still ends in the failure callback.
    bool returned;
    int successes;
    int failures;
};

class RewardedResolutionTest : public AdsManagerTest, public ::testing::WithParamInterface<RewardedCase> {};

// The same steps serve all cases, with or without an ad on screen, so each expected number comes
// from the table row.
TEST_P(RewardedResolutionTest, EveryRequestEndsInOneCallbackAndClearsTheFlag) {
    const RewardedCase& c = GetParam();
    // The case's entry is spliced in as JSON text, and the two closing braces end the "ads" object
    // and the whole configuration.
    config_ = std::string(R"({"manager_ids": ["main"], "interstitial_interval": 0, "rewarded_watch_seconds": 1,
        "ads": {"Interstitial": {"load_seconds": 0}, "Rewarded": )") + c.rewarded + "}}";
    // The fixture's SetUp has already configured the SDK, so the new text must be applied again,
    // and before the manager loads its ads.
    engine::AdsSdk::Configure(config_);
    AdsInterop::SetEnabledAds(c.mask);
    MakeManager();
    int completes = 0, closes = 0;
    AdsManager::OnRewardedComplete += engine::Action<>([&] { ++completes; });
    AdsManager::OnRewardedClosed += engine::Action<>([&] { ++closes; });

    EXPECT_EQ(AdsManager::TryShowRewardedVideoAd(Success(), Failure(), false, false), c.returned);
    // The caller can finish its own work after the request, since neither callback may run before
    // it returns.
    EXPECT_EQ(successes + failures, 0) << "never resolved inside the request";
    if (c.watched > 0) {
        // A reward needs 1 second of watching: 1.1 ends in success, 0.5 in failure.
        Seconds(c.watched);
        engine::AdsSdk::CloseFullscreen();
    }
    Frames(2);

    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    // The closed event comes once even when no ad was shown, so code waiting for it is released in
    // each case.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(completes, c.successes);
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
    // A second raise of the events resolves nothing more.
    AdsManager::CallRewardedApply();
    // The callbacks are used up by the first resolution; raising the reward again finds none left
    // to run.
    EXPECT_EQ(successes + failures, c.successes + c.failures);
}

// TypeDisabled grants the reward without an ad, while NoneReady, with a fill of 0, is the one case
// that returns false.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedResolutionTest,
    ::testing::Values(RewardedCase{"Watched", R"({"load_seconds": 0})", AdTypeFlags::Everything, 1.1f, true, 1, 0},
                      RewardedCase{"ClosedEarly", R"({"load_seconds": 0})", AdTypeFlags::Everything, 0.5f, true, 0, 1},
                      RewardedCase{"FailedToShow", R"({"load_seconds": 0, "fail_show": true})", AdTypeFlags::Everything, 0,
                                   true, 0, 1},
                      RewardedCase{"TypeDisabled", R"({"load_seconds": 0})", AdTypeFlags::Small | AdTypeFlags::Interstitial, 0,
                                   true, 1, 0},
                      RewardedCase{"NoneReady", R"({"fill": 0})", AdTypeFlags::Everything, 0, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Rewarded is missing from the mask, so the reward is given straight away and has to count as an
// ad shown for the interval.
TEST_F(AdsManagerTest, ARewardGrantedWithoutAnAdRestartsTheInterstitialInterval) {
    AdsInterop::SetEnabledAds(AdTypeFlags::Small | AdTypeFlags::Interstitial);
    MakeManager();
    AdsSdk::SetInterstitialInterval(60);
    // 61 seconds pass the 60-second interval, so an interstitial is ready beforehand and the later
    // refusal can only come from the grant.
    Seconds(61);
    ASSERT_TRUE(AdsManager::IsInterstitialReady());

    AdsManager::ShowRewardedAd(Success(), Failure());
    Frames(1);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
}

// The request joins the fullscreen ad already on screen instead of opening one, and takes over
// that ad's result.
TEST_F(AdsManagerTest, ARewardedRequestDuringAnInterstitialEndsWithIt) {
    MakeManager();
    ASSERT_TRUE(AdsManager::Show(AdKind::Interstitial));
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Success(), Failure(), false, false));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Rewarded video ad already displayed, subscribed to current shown."));
    CloseAd();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);

    // The second round takes the failing path. The totals carry over: success stays at the 1 of
    // the first round and failure rises to 1.
    ASSERT_TRUE(AdsManager::Show(AdKind::Interstitial));
    AdsManager::TryShowRewardedVideoAd(Success(), Failure(), false, false);
    AdsManager::CallInterstitialAdFailedToShow("gone");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

int g_granted = 0;
// A plain function, because two callbacks made from the same function pointer can be recognised as
// equal, which two separate lambdas could not.
void Grant() { ++g_granted; }

TEST_F(AdsManagerTest, TheSameCallbackOfTwoRequestsRunsOnce) {
    MakeManager();
    // A global outlives the fixture, so a repeated run in the same process would start from the
    // old count.
    g_granted = 0;
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(AdsManager::Callback(&Grant), {}, false, false));
    // Made while the first ad is still up, so both requests wait for the same result.
    AdsManager::TryShowRewardedVideoAd(AdsManager::Callback(&Grant), {}, false, false);
    Seconds(1.1f);
    CloseAd();
    EXPECT_EQ(g_granted, 1);
}

// ---- refused requests never hold anyone ----

TEST_F(AdsManagerTest, ARefusedInterstitialWithoutManagerClosesOnTheNextFrame) {
    WatchFlag();
    int closed = 0;
    AdsManager::OnInterstitialClosed += engine::Action<>([&] { ++closed; });

    // No manager has been made in this test.
    AdsManager::ShowInterstitial();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Show Interstitial failed: Ads Manager bridge not found"));
    // The close is not raised inside the call, which gives the caller time to start waiting for
    // it.
    EXPECT_EQ(closed, 0);
    Frames(1);
    EXPECT_EQ(closed, 1);
    // The flag is written false although it was never true; that write is announced and frees code
    // that waits on the flag.
    EXPECT_EQ(flags, (std::vector<bool>{false}));
}

// A refusal normally clears the flag, but here the flag belongs to the ad still on screen and may
// be cleared only when that ad closes.
TEST_F(AdsManagerTest, ASecondFullscreenShowIsRefusedAndLeavesTheFlagSet) {
    MakeManager();
    ASSERT_TRUE(AdsManager::Show(AdKind::Interstitial));
    EXPECT_FALSE(AdsManager::Show(AdKind::Interstitial));
    EXPECT_FALSE(AdsManager::Show(AdKind::Rewarded));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Show Interstitial failed: Fullscreen Ad already visible"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Show Rewarded failed: Fullscreen Ad already visible"));
    EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
    CloseAd();
    EXPECT_FALSE(AdsInterop::IsFullscreenAdVisible());
}

// ---- creation ----

TEST_F(AdsManagerTest, TheStartUpHookMakesTheManagerFiveSecondsLater) {
    AdsManager::AwakeManager();
    // 4.9 seconds fall just short of the five-second delay; the 0.2 more make 5.1 and pass it.
    Seconds(4.9f);
    EXPECT_FALSE(AdsManager::current());
    Seconds(0.2f);
    ASSERT_TRUE(AdsManager::current());
    EXPECT_EQ(AdsSdk::UserConsent(), engine::ConsentStatus::Denied);
    EXPECT_EQ(AdsSdk::UserCCPAStatus(), engine::CCPAStatus::OptOutSale);
    EXPECT_TRUE(AdsSdk::ExecuteEventsOnMainThread());
}

TEST_F(AdsManagerTest, APromoManagerNeedsASecondId) {
    MakeManager();
    EXPECT_FALSE(AdsManager::promo());
    // The manager and the SDK both have to start over, since the second id is only read when a
    // manager is made from a new configuration.
    AdsManager::Reset();
    AdsSdk::Reset();
    AdsSdk::Configure(R"({"manager_ids": ["main", "promo"]})");

    MakeManager();
    auto promo = AdsManager::promo();
    ASSERT_TRUE(promo);
    EXPECT_EQ(promo->managerID(), "promo");
    // The promo manager is for interstitials: the banner stays with the main one.
    EXPECT_TRUE(promo->IsEnabledAd(AdKind::Interstitial));
    EXPECT_FALSE(promo->IsEnabledAd(AdKind::Banner));
    EXPECT_EQ(promo->mediationExtras(), (std::vector<std::pair<std::string, std::string>>{{"P_endless", "0"}}));
    EXPECT_EQ(AdsManager::current()->managerID(), "main");
}

// The exception must end inside the creation. Afterwards a show is refused in the same way as when
// no manager was ever made.
TEST_F(AdsManagerTest, AThrowingInitialisationLeavesNoManager) {
    AdsSdk::Configure(R"({"init_throws": true})");
    MakeManager();
    EXPECT_FALSE(AdsManager::current());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Ads ► AdsSimulator: initialization failed"));
    EXPECT_FALSE(AdsManager::Show(AdKind::Interstitial));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Show Interstitial failed: Ads Manager bridge not found"));
}

TEST_F(AdsManagerTest, TheConsentLoadableHoldsItsWaitUntilConsentMakesTheManager) {
    PauseSceneLoadingToConsent consent;
    EXPECT_EQ(consent.identifier(), "UserConsentDialog");
    EXPECT_EQ(consent.progress(), 0.2f);
    EXPECT_EQ(consent.GetProgressBytesString(), "");
    auto wait = consent.GetEnumerator();
    ASSERT_TRUE(wait->MoveNext());
    // Taken once and then polled: the same wait turns ready after OnConsent, without advancing the
    // enumerator or stepping a frame.
    engine::Yield until = wait->Current();
    ASSERT_EQ(until.kind, engine::Yield::Kind::Until);
    EXPECT_FALSE(until.ready());
    // Consent makes the manager at once instead of after the start-up delay, so it already exists
    // when the loading resumes.
    consent.OnConsent();
    EXPECT_TRUE(until.ready());
    EXPECT_TRUE(consent.isDone());
    EXPECT_TRUE(AdsManager::current());
}

// ---- what the manager forwards to the SDK ----

TEST_F(AdsManagerTest, MaskAndMuteChangesAfterCreationReachTheSdk) {
    AdsInterop::SetMuteSounds(true);  // before: not pushed
    MakeManager();
    EXPECT_FALSE(AdsSdk::MuteAdSounds());
    std::vector<bool> enabled;
    // Subscribed after creation so that only the two mask changes below are recorded.
    AdsManager::OnAdsEnabled += engine::Action<bool>([&](bool v) { enabled.push_back(v); });

    AdsManager::DisableAdTypes(AdTypeFlags::Interstitial | AdTypeFlags::Small);
    EXPECT_FALSE(Sdk()->IsEnabledAd(AdKind::Interstitial));
    EXPECT_FALSE(Sdk()->IsEnabledAd(AdKind::Banner));
    EXPECT_TRUE(Sdk()->IsEnabledAd(AdKind::Rewarded));
    AdsManager::EnableAdTypes(AdTypeFlags::Interstitial);
    EXPECT_TRUE(Sdk()->IsEnabledAd(AdKind::Interstitial));
    // One value per change, not per type: disabling two types at once raises a single false.
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));

    // The flag is already true from before the creation and is announced only on a change, so it
    // must go to false first for true to reach the SDK.
    AdsInterop::SetMuteSounds(false);
    AdsInterop::SetMuteSounds(true);
    EXPECT_TRUE(AdsSdk::MuteAdSounds());
}

// The SDK speaks of Banner where the mask has Small: 1 for Small plus 4 for Rewarded gives the
// stored 5.
TEST_F(AdsManagerTest, TheSdkAllowingFewerTypesClipsThePersistedMask) {
    AdsSdk::Configure(R"({"allowed_types": ["Banner", "Rewarded"]})");
    MakeManager();
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Small | AdTypeFlags::Rewarded);
    EXPECT_EQ(engine::Prefs::GetInt(AdsInterop::kEnabledAdsKey), 5);
    EXPECT_FALSE(AdsManager::IsInterstitialReady());
}

}  // namespace
}  // namespace QLM
