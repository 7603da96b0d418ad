/*
 * Checks the store of sound clips that belongs to the current language: starting it, looking clips
 * up, switching, adding clips and refusing bad calls. The fixture writes clip manifests first; the
 * start then picks a language and loads its folder beside the shared one, and a lookup tries the
 * language's clips before the shared ones. Much of the manager's state is static, so calls made
 * before a start are tested as well, and the start-up hook is run by phase.
 */
#include "localization/localization_manager.h"

#include <gtest/gtest.h>

#include "audio_l10n/audio_fixture.h"
#include "engine/core/loop.h"
#include "engine/data/prefs.h"
#include "framework/services/awake_static.h"
#include "framework/services/startup_hooks.h"
#include "localization/languages.h"
#include "localization/localization_resources.h"

namespace QLM {
namespace {

using L = Language;

class LocalizationManagerTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The length tells which recording was found: kx-1 lasts 2 s in the shared folder, 3 s in
        // English and 4 s in Russian. kx-2 exists in English alone. Manifests are written before
        // the start that reads them.
        SharedClips({"1.0 click", "2.0 kx-1", "0.5 Boom"});
        LanguageClips("English", {"3.0 kx-1", "1.5 kx-2"});
        LanguageClips("Russian", {"4.0 kx-1"});
        LocalizationManager::OnLanguageLoaded += record_loaded_;
    }
    // The event is static and outlives the fixture, while the handler captures this; left
    // subscribed, it would later write to a destroyed object. The handler is kept as a member so
    // that the same one can be removed.
    void TearDown() override {
        LocalizationManager::OnLanguageLoaded -= record_loaded_;
        AudioTest::TearDown();
    }

    // Gives -1 for a clip that is not found, which no real length equals.
    static float LengthOf(const std::string& name) {
        engine::AudioClip* clip = LocalizationManager::GetSound(name);
        return clip ? clip->Length() : -1;
    }

    std::vector<L> loaded;

private:
    engine::Action<L> record_loaded_{[this](L lang) { loaded.push_back(lang); }};
};

TEST_F(LocalizationManagerTest, TheStartMakesTheDetectedLanguageReadyAndSavesIt) {
    StartLocalization();

    EXPECT_EQ(LocalizationManager::GetLanguage(), L::English);
    EXPECT_TRUE(LocalizationManager::storage()->IsLanguageReady());
    EXPECT_EQ(loaded, std::vector<L>{L::English});
    EXPECT_EQ(engine::Prefs::GetInt(Languages::settings_lang_pref), static_cast<int>(L::English));
    Frames(1);
    // Saves are counted after a frame; the whole start amounts to one.
    EXPECT_EQ(engine::Prefs::SaveCount(), 1);
}

TEST_F(LocalizationManagerTest, ALanguageClipShadowsTheSharedClipAndCaseIsIgnored) {
    StartLocalization();

    EXPECT_FLOAT_EQ(LengthOf("kx-1"), 3.0f);  // the English recording, not the shared one
    EXPECT_FLOAT_EQ(LengthOf("KX-2"), 1.5f);
    EXPECT_FLOAT_EQ(LengthOf("boom"), 0.5f);
    EXPECT_FLOAT_EQ(LengthOf("CLICK"), 1.0f);
    // Has to come before the failing lookup below, which adds an error to the log.
    EXPECT_TRUE(log.entries.empty());

    EXPECT_EQ(LocalizationManager::GetSound("nothing"), nullptr);
    EXPECT_EQ(Errors("LocalizationManager: Sound [nothing] not found!"), 1);
}

TEST_F(LocalizationManagerTest, SwitchingReloadsTheLanguageClipsSavesAndTellsOnce) {
    StartLocalization();
    loaded.clear();
    std::vector<L> told;
    Languages::OnLangChange += [&](L lang) { told.push_back(lang); };

    Languages::SetLanguage(L::Russian);

    EXPECT_EQ(loaded, std::vector<L>{L::Russian});
    EXPECT_EQ(told, std::vector<L>{L::Russian});
    EXPECT_FLOAT_EQ(LengthOf("kx-1"), 4.0f);
    // kx-2 has no Russian recording and no shared one.
    EXPECT_EQ(LocalizationManager::GetSound("kx-2"), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(Languages::settings_lang_pref), static_cast<int>(L::Russian));
}

TEST_F(LocalizationManagerTest, SwitchingToTheCurrentLanguageDoesNothing) {
    StartLocalization();
    loaded.clear();
    // Lets the save from the start go through first, so that the count taken next is a steady
    // baseline.
    Frames(1);
    int saves = engine::Prefs::SaveCount();

    Languages::SetLanguage(L::English);

    EXPECT_TRUE(loaded.empty());
    Frames(1);
    EXPECT_EQ(engine::Prefs::SaveCount(), saves);
}

TEST_F(LocalizationManagerTest, ALanguageNotOfferedIsRefusedAndEverythingStays) {
    StartLocalization();
    loaded.clear();

    // The default offer is English and Russian. A switch is checked against it, unlike a language
    // saved earlier, which the start accepts as it is.
    Languages::SetLanguage(L::French);

    EXPECT_EQ(Errors("LocalizationManager: Language are not available for project French"), 1);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(LocalizationManager::GetLanguage(), L::English);
    EXPECT_FLOAT_EQ(LengthOf("kx-1"), 3.0f);
}

TEST_F(LocalizationManagerTest, ASavedLanguageNoLongerOfferedStillLoadsItsFolder) {
    LanguageClips("French", {"2.5 kx-1"});
    engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(L::French));

    StartLocalization();

    EXPECT_EQ(LocalizationManager::GetLanguage(), L::French);
    EXPECT_FLOAT_EQ(LengthOf("kx-1"), 2.5f);
}

// No German manifest is written, so kx-1 comes from the shared folder with its 2 s.
TEST_F(LocalizationManagerTest, AnEmptyLanguageFolderFallsThroughToTheSharedClips) {
    engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(L::German));
    StartLocalization();
    EXPECT_FLOAT_EQ(LengthOf("kx-1"), 2.0f);
}

TEST_F(LocalizationManagerTest, CallsBeforeTheStartAreReported) {
    EXPECT_EQ(LocalizationManager::GetSound("kx-1"), nullptr);
    EXPECT_EQ(
        Errors("LocalizationManager: You try to get the AudioClip [kx-1] early. Resources are still being analyzed. "
               "Everything should be ready during the transition from the initialization scene."),
        1);
    auto clip = engine::AudioClip::Silent("late", 1);
    LocalizationManager::AddSound(clip.get(), true);
    EXPECT_EQ(Errors("LocalizationManager: You try to add the AudioClip [late] early."), 1);
    // A null clip has its own message, even before the start.
    LocalizationManager::AddSound(nullptr, true);
    EXPECT_EQ(Errors("LocalizationManager: You try to add the NULL AudioClip"), 1);
    // Switching has no store to act on: reported, not a crash.
    Languages::SetLanguage(L::Russian);
    EXPECT_EQ(Errors("LocalizationManager: You try to set the language [Russian] early."), 1);
}

TEST_F(LocalizationManagerTest, ClipsAddedAtRunTimeAndTwoNamesThatDifferInCase) {
    StartLocalization();
    // AddSound is handed plain pointers, so these locals keep the clips alive for the lookups
    // below. KX-2 equals the English kx-2 once case is ignored: the 9 s clip is rejected with a
    // logged exception and the 1.5 s one stays.
    auto extra = engine::AudioClip::Silent("Extra", 1.25f);
    auto twin = engine::AudioClip::Silent("KX-2", 9);

    LocalizationManager::AddSound(extra.get(), false);
    LocalizationManager::AddSound(twin.get(), true);

    EXPECT_FLOAT_EQ(LengthOf("extra"), 1.25f);
    EXPECT_FLOAT_EQ(LengthOf("kx-2"), 1.5f);  // the first clip stays
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "LocalizationManager: Can't add sound [KX-2]"));
}

TEST_F(LocalizationManagerTest, WithoutSharedClipsAMissingNameIsFoundAsNothing) {
    // Replaces the manifest from SetUp with an empty one before the start reads it. With no shared
    // clips at all a missing name gives null silently, where otherwise it is logged as an error.
    SharedClips({});
    StartLocalization();
    EXPECT_EQ(LocalizationManager::GetSound("nothing"), nullptr);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LocalizationManagerTest, InitializeWithATargetChecksItIsOffered) {
    // The manager takes ownership of the resources. The target given here wins over the English
    // that detection would choose.
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), L::Russian);
    EXPECT_EQ(LocalizationManager::GetLanguage(), L::Russian);
    EXPECT_FLOAT_EQ(LengthOf("kx-1"), 4.0f);
}

TEST_F(LocalizationManagerTest, TheStartHookRunsAfterTheFirstSceneAndHonoursTheGate) {
    // A null storage means not started: the earlier phase must leave it so, and the later one must
    // create it.
    StartupHooks::Run(engine::LoadPhase::BeforeSceneLoad);
    EXPECT_EQ(LocalizationManager::storage(), nullptr);
    StartupHooks::Run(engine::LoadPhase::AfterSceneLoad);
    EXPECT_NE(LocalizationManager::storage(), nullptr);
}

TEST_F(LocalizationManagerTest, AClosedStartUpGateSkipsTheStart) {
    // With the gate closed the same phase as above creates no store and leaves a log line instead.
    AwakeStatic::SetEnabled(false);
    StartupHooks::Run(engine::LoadPhase::AfterSceneLoad);
    EXPECT_EQ(LocalizationManager::storage(), nullptr);
    EXPECT_TRUE(log.Contains("by QLM Settings."));
}

}  // namespace
}  // namespace QLM
