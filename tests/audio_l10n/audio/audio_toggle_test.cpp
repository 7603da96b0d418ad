/*
 * Checks the settings switches from the UI toggle down to what is stored. A toggle is spawned from
 * JSON with its kind as a field, takes its position from the current state, and acts when it is
 * flipped. The sense is inverted: a toggle that is on means that its sound or vibration is off.
 * The later tests go through GameSettings instead and compare group state, preferences and events.
 */
#include "audio/audio_toggle.h"

#include <gtest/gtest.h>

#include "audio/game_settings.h"
#include "audio/vibration.h"
#include "audio_l10n/audio_fixture.h"
#include "audio_l10n/spawn.h"
#include "engine/audio/audio_listener.h"
#include "engine/data/prefs.h"
#include "engine/ui/toggle.h"

namespace QLM {
namespace {

class AudioToggleTest : public testing::AudioTest {
protected:
    // Builds an object with both components, as AudioToggle works through the Toggle beside it.
    // Returns null if spawning fails, which a test can check before using it.
    AudioToggle* Make(const std::string& kind) {
        engine::GameObject* go =
            testing::Spawn(root_, R"({"name": ")" + kind + R"(", "transform": {"type": "RectTransform"},
                       "components": [{"type": "Toggle"}, {"type": "AudioToggle", "fields": {"ToggleType": ")" +
                                      kind + R"("}}]})");
        return go ? go->GetComponent<AudioToggle>() : nullptr;
    }
    static bool IsOn(AudioToggle* t) { return t->toggle->IsOn(); }
};

struct KindCase {
    const char* kind;
    const char* stored_key;  // what switching it on stores (as 0); null: nothing
    bool stored_int;
    int group;  // the group it mutes; -1 for none
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind; }

class AudioToggleKindTest : public AudioToggleTest, public ::testing::WithParamInterface<KindCase> {};

// Flips one toggle and then looks at every switch, so a kind wired to the wrong target fails
// twice: its own target is unchanged and another one has changed.
TEST_P(AudioToggleKindTest, SwitchingOnActsOnItsOwnSwitchOnly) {
    const KindCase& c = GetParam();
    AudioToggle* toggle = Make(c.kind);
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(IsOn(toggle));

    toggle->toggle->SetIsOn(true);

    // The list holds the main volume, the vibration switch and one mute key for each group. The
    // group toggles mute without saving, so in their cases none of these keys may exist.
    std::vector<std::string> keys = {AudioControllerBase::kMainVolumePref, Vibration::kEnabledPref};
    for (auto* g : AudioControllerBase::GetGroups())
        keys.push_back(AudioStreamContainer::settings_muted_pref + g->Name());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // The key is a std::string, so this compares the text and not the pointers. With a null
        // stored_key the right side is false for each key.
        EXPECT_EQ(engine::Prefs::HasKey(key), c.stored_key && key == c.stored_key);
    }
    if (c.stored_key) {
        // The main volume is stored as a float and the vibration switch as an int, so each is read
        // back with its own type. The default of -1 tells a missing value from a stored 0.
        if (c.stored_int)
            EXPECT_EQ(engine::Prefs::GetInt(c.stored_key, -1), 0);
        else
            EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(c.stored_key, -1), 0);
    }
    // With group -1 no index matches, so all three groups must be unmuted.
    for (int g = 0; g < 3; ++g) EXPECT_EQ(AudioControllerBase::GetGroup(g)->IsMuted(), g == c.group) << g;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AudioToggleKindTest,
                         ::testing::Values(KindCase{"Sounds", AudioControllerBase::kMainVolumePref, false, -1},
                                           KindCase{"Vibro", Vibration::kEnabledPref, true, -1},
                                           KindCase{"FX", nullptr, false, 0}, KindCase{"Music", nullptr, false, 2},
                                           KindCase{"Voice", nullptr, false, 1}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(AudioToggleTest, ASoundsToggleShownWhileMutedIsOnAndSwitchingItOffRestoresTheVolume) {
    // The volume is set before the toggle is made, because the toggle takes its position when it
    // is spawned.
    AudioControllerBase::SetVolume(0, true);
    AudioToggle* toggle = Make("Sounds");

    EXPECT_TRUE(IsOn(toggle));  // shown without acting
    toggle->toggle->SetIsOn(false);

    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioControllerBase::kMainVolumePref, -1), 1);
}

TEST_F(AudioToggleTest, ShowingTheStateActsOnNothing) {
    // Neither this nor the mute below is saved. If showing a toggle also acted on its switch, the
    // vibration key could appear, and the last check would catch it.
    Vibration::SetEnabled(false);
    AudioControllerBase::GetGroup(1)->Mute(true);

    AudioToggle* vibro = Make("Vibro");
    AudioToggle* voice = Make("Voice");

    EXPECT_TRUE(IsOn(vibro));
    EXPECT_TRUE(IsOn(voice));
    EXPECT_FALSE(engine::Prefs::HasKey(Vibration::kEnabledPref));
}

TEST_F(AudioToggleTest, TheDeprecatedMusicToggleAndAVibroToggleOffAndroidAreHidden) {
    EXPECT_FALSE(Make("MusicDeprecated")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Make("Vibro")->GetGameObject()->ActiveSelf());

    // The platform matters when a toggle is spawned, so a new one is made after each change.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_FALSE(Make("Vibro")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Make("Sounds")->GetGameObject()->ActiveSelf());
    // The platform is set through a static call and not on this test's objects, so Android is put
    // back at the end.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

TEST_F(AudioToggleTest, GameSettingsSwitchesEveryGroupAndSavesIt) {
    GameSettings::EnableSounds(false);

    EXPECT_FALSE(GameSettings::IsSoundsEnabled());
    EXPECT_FALSE(GameSettings::IsMusicEnabled());
    for (auto* g : AudioControllerBase::GetGroups()) {
        EXPECT_TRUE(g->IsMuted()) << g->Name();
        EXPECT_EQ(engine::Prefs::GetInt(AudioStreamContainer::settings_muted_pref + g->Name(), -1), 1) << g->Name();
    }
    // Turning the music on also turns the sound switch back on: the effects group was muted just
    // before, and IsSoundsEnabled is true afterwards.
    GameSettings::EnableMusic(true);
    EXPECT_TRUE(GameSettings::IsSoundsEnabled());
    EXPECT_FALSE(AudioControllerBase::GetGroup(2)->IsMuted());
}

TEST_F(AudioToggleTest, GameSettingsVolumesAndVibrationReachTheirGroupsAndEvents) {
    std::vector<float> sounds, music;
    std::vector<bool> vibro;
    GameSettings::OnSoundsVolumeChanged += [&](float v) { sounds.push_back(v); };
    GameSettings::OnMusicVolumeChanged += [&](float v) { music.push_back(v); };
    GameSettings::OnVibroEnabled += [&](bool on) { vibro.push_back(on); };

    // Getters and preferences keep the value as it was given, while the events carry it multiplied
    // by the group's own factor: 0.5 * 0.8 = 0.4 for sounds and 0.25 * 0.3 = 0.075 for music.
    GameSettings::SetSoundsVol(0.5f);
    GameSettings::SetMusicVol(0.25f);
    // This call also saves the switch, as the stored 0 checked below shows.
    GameSettings::EnableVibro(false);

    EXPECT_FLOAT_EQ(GameSettings::GetSoundsVol(), 0.5f);
    EXPECT_FLOAT_EQ(GameSettings::GetMusicVol(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(std::string(AudioStreamContainer::settings_volume_pref) + "MUSIC", -1),
                    0.25f);
    EXPECT_EQ(sounds, std::vector<float>{0.5f * 0.8f});  // the group's multiplier
    EXPECT_EQ(music, std::vector<float>{0.25f * 0.3f});
    EXPECT_EQ(vibro, std::vector<bool>{false});
    EXPECT_FALSE(GameSettings::IsVibroEnabled());
    EXPECT_EQ(engine::Prefs::GetInt(Vibration::kEnabledPref, -1), 0);
    EXPECT_EQ(GameSettings::GetCurrentLang(), static_cast<int>(Language::English));
}

}  // namespace
}  // namespace QLM
