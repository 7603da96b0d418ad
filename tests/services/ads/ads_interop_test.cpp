/*
 * Drives the static AdsInterop state directly, without an ads manager, and checks what it stores
 * in Prefs, what it announces and when. The mask of enabled ad types is merged from two preference
 * keys on first use; later writes are limited to the supported types, keep the minimum ones and
 * are stored and raised only on a change. That makes order matter: a test has to set the
 * preferences before its first read of the mask. The other tests cover the fullscreen and mute
 * flags, the rule for an additional ad and the hiding of ordered views.
 */
#include "services/ads/ads_interop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/services/ordered_views_manager.h"
#include "services/services_fixture.h"

namespace QLM {
namespace {

using engine::Prefs;

// Recording is opt-in through Watch, so a test can prepare the mask first and collect only the
// changes that follow.
class AdsInteropTest : public testing::ServicesTest<> {
protected:
    void TearDown() override {
        // The event is static and the handler captures this fixture, so it has to be removed
        // before the fixture goes.
        AdsInterop::OnEnabledAdsChanged -= record_mask_;
        ServicesTest::TearDown();
    }
    void Watch() { AdsInterop::OnEnabledAdsChanged += record_mask_; }
    std::vector<AdTypeFlags> masks;

private:
    // Kept as a member because the removal must be given the same action that was added.
    engine::Action<AdTypeFlags> record_mask_{[this](AdTypeFlags v) { masks.push_back(v); }};
};

// Reading the default must leave no key behind, or a fresh install could no longer be told from a
// stored choice.
TEST_F(AdsInteropTest, AFreshInstallEnablesEverythingWithoutWriting) {
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Everything);
    EXPECT_FALSE(Prefs::HasKey(AdsInterop::kEnabledAdsKey));

    // The SDK allows fewer types: persisted, saved next frame and announced.
    Watch();
    int saves = Prefs::SaveCount();
    EXPECT_EQ(AdsInterop::InitAndGetAd(AdTypeFlags::Small | AdTypeFlags::Interstitial, AdTypeFlags::None),
              AdTypeFlags::Small | AdTypeFlags::Interstitial);
    // Small is 1 and Interstitial 2, so the stored mask is 3.
    EXPECT_EQ(Prefs::GetInt(AdsInterop::kEnabledAdsKey), 3);
    EXPECT_EQ(masks, (std::vector<AdTypeFlags>{AdTypeFlags::Small | AdTypeFlags::Interstitial}));
    // The save is put off to the next frame; the value itself can be read at once.
    Frames(1);
    EXPECT_EQ(Prefs::SaveCount(), saves + 1);
}

// The two preferences before the first use and the mask they must give.
struct StartCase {
    const char* name;
    int stored;  // -1: no key
    int legacy;
    AdTypeFlags expected;
};

class AdsInteropStartTest : public AdsInteropTest, public ::testing::WithParamInterface<StartCase> {};

// Watching starts before the first read, so an announcement made by the merge itself would be
// caught.
TEST_P(AdsInteropStartTest, TheFirstUseMergesThePreferences) {
    const StartCase& c = GetParam();
    // Leaving the key out differs from storing 0: a stored 0 means no types, while a missing key
    // falls back to the legacy flag.
    if (c.stored >= 0) Prefs::SetInt(AdsInterop::kEnabledAdsKey, c.stored);
    Prefs::SetInt(AdsInterop::kLegacyDisabledKey, c.legacy);
    Watch();

    EXPECT_EQ(AdsInterop::EnabledAds(), c.expected);
    EXPECT_TRUE(masks.empty());  // the first merge is neither persisted nor announced
    EXPECT_EQ(Prefs::HasKey(AdsInterop::kEnabledAdsKey), c.stored >= 0);
}

// In the second case 6 is 2 + 4, Interstitial and Rewarded, and it beats the legacy flag that
// alone would give None. The names become part of the test names, so they must be unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, AdsInteropStartTest,
                         ::testing::Values(StartCase{"StoredZeroIsNone", 0, 0, AdTypeFlags::None},
                                           StartCase{"StoredWinsOverLegacy", 6, 1, AdTypeFlags::Interstitial | AdTypeFlags::Rewarded},
                                           StartCase{"LegacyGivesTheMinimum", -1, 1, AdTypeFlags::None},
                                           StartCase{"NeitherGivesEverything", -1, 0, AdTypeFlags::Everything}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first read merges the legacy flag only in memory; its key survives until a mask is written
// in the new form.
TEST_F(AdsInteropTest, TheNextMaskWriteDeletesTheLegacyKey) {
    Prefs::SetInt(AdsInterop::kLegacyDisabledKey, 1);
    ASSERT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::None);

    AdsInterop::SetEnabledAds(AdTypeFlags::Small);
    EXPECT_FALSE(Prefs::HasKey(AdsInterop::kLegacyDisabledKey));
    EXPECT_EQ(Prefs::GetInt(AdsInterop::kEnabledAdsKey), 1);
}

// Three types are supported and Rewarded is the minimum, so no write can leave the mask without
// Rewarded.
TEST_F(AdsInteropTest, TheMaskStaysWithinSupportedAndKeepsTheMinimum) {
    AdsInterop::InitAndGetAd(AdTypeFlags::Small | AdTypeFlags::Interstitial | AdTypeFlags::Rewarded, AdTypeFlags::Rewarded);
    Watch();

    AdsInterop::SetEnabledAds(AdsInterop::EnabledAds());  // unchanged: nothing written or raised
    // With the key removed, any write by the next call would bring it back, which makes a silent
    // rewrite of the same mask visible.
    Prefs::DeleteKey(AdsInterop::kEnabledAdsKey);
    AdsInterop::SetEnabledAds(AdsInterop::EnabledAds());
    EXPECT_FALSE(Prefs::HasKey(AdsInterop::kEnabledAdsKey));
    EXPECT_TRUE(masks.empty());

    // Native shares no bit with the supported 7, leaving 0, and the minimum adds 4.
    AdsInterop::SetEnabledAds(AdTypeFlags::Native);  // outside supported, minimum kept
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Rewarded);
    // None also resolves to Rewarded, the mask already in force, so the single announcement below
    // belongs to the previous write.
    AdsInterop::SetEnabledAds(AdTypeFlags::None);
    EXPECT_EQ(AdsInterop::EnabledAds(), AdTypeFlags::Rewarded);
    EXPECT_EQ(masks, (std::vector<AdTypeFlags>{AdTypeFlags::Rewarded}));
}

// The first write of false repeats the starting value of both flags: the fullscreen event is
// raised all the same, the mute event is not.
TEST_F(AdsInteropTest, EveryFullscreenWriteIsAnnouncedMuteOnlyOnChange) {
    std::vector<bool> fullscreen, mute;
    AdsInterop::OnFullscreenAdVisibilityChanged += [&](bool v) { fullscreen.push_back(v); };
    AdsInterop::OnMuteSoundsChanged += [&](bool v) { mute.push_back(v); };

    AdsInterop::SetFullscreenAdVisible(false);
    AdsInterop::SetFullscreenAdVisible(true);
    AdsInterop::SetFullscreenAdVisible(true);
    AdsInterop::SetMuteSounds(false);
    AdsInterop::SetMuteSounds(true);
    AdsInterop::SetMuteSounds(true);

    EXPECT_EQ(fullscreen, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(mute, (std::vector<bool>{true}));
    EXPECT_TRUE(AdsInterop::IsFullscreenAdVisible());
}

// Both conditions are needed: a mobile platform and the Interstitial bit in the mask.
TEST_F(AdsInteropTest, AllowAdditionalAdOnlyOnMobileWithInterstitials) {
    struct Case {
        engine::RuntimePlatform platform;
        AdTypeFlags mask;
        bool allowed;
    } cases[] = {
        {engine::RuntimePlatform::Android, AdTypeFlags::Everything, true},
        {engine::RuntimePlatform::IPhonePlayer, AdTypeFlags::Interstitial, true},
        {engine::RuntimePlatform::Android, AdTypeFlags::Small | AdTypeFlags::Rewarded, false},
        {engine::RuntimePlatform::WindowsPlayer, AdTypeFlags::Everything, false},
        {engine::RuntimePlatform::LinuxEditor, AdTypeFlags::Everything, false},
    };
    for (const auto& c : cases) {
        engine::Application::SetPlatform(c.platform);
        AdsInterop::SetEnabledAds(c.mask);
        EXPECT_EQ(AdsInterop::AllowAdditionalAd(), c.allowed) << static_cast<int>(c.platform);
    }
}

// Keeps every notification, repeated ones included, so the tests can see how often a view was
// told.
struct View : IOrderedView {
    void OnVisibilityChanged(bool visible) override { told.push_back(visible); }
    std::vector<bool> told;
};

TEST_F(AdsInteropTest, AFullscreenAdHidesTheOrderedViewsUntilItCloses) {
    View low, top;
    OrderedViewsManager::AddView(&low, 1);
    OrderedViewsManager::AddView(&top, 2);
    (void)AdsInterop::IsFullscreenAdVisible();
    // Adding the views already told them their visibility; only what the ad causes should remain.
    low.told.clear();
    top.told.clear();

    AdsInterop::SetFullscreenAdVisible(true);
    EXPECT_EQ(top.told, (std::vector<bool>{false}));
    EXPECT_EQ(low.told, (std::vector<bool>{false}));

    // When the ad closes, only the top view is shown again; the lower one is told false a second
    // time because the top view still covers it.
    AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_EQ(top.told, (std::vector<bool>{false, true}));
    EXPECT_EQ(low.told, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace QLM
