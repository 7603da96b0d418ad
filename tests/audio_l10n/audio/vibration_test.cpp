/*
 * Follows a vibration request through its gates: the platform, the stored switch and the native
 * plug-in, which a simulated vibrator stands in for and which records each duration. A missing or
 * throwing plug-in is logged once and turns vibration off for the rest of the run, whatever the
 * switch says. The last test joins this with the button click, which plays a sound and vibrates
 * together.
 */
#include "audio/vibration.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "audio/button_click_sound.h"
#include "audio_l10n/audio_fixture.h"
#include "engine/core/time.h"
#include "engine/data/prefs.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/simulated_vibrator.h"

namespace QLM {
namespace {

using engine::SimulatedVibrator;

class VibrationTest : public testing::AudioTest {
protected:
    // Tests that leave this out run without a plug-in, which is how the missing class is tried.
    // The simulated one is registered under the same class path that Vibration looks up.
    static void InstallVibrator() { SimulatedVibrator::Install(Vibration::native_class_path); }
    static const std::vector<std::int64_t>& Vibrated() { return SimulatedVibrator::Durations(); }
};

struct StoredSwitch {
    const char* name;
    int stored;  // -1: nothing stored
    bool on;
};
void PrintTo(const StoredSwitch& c, std::ostream* os) { *os << c.name; }

class VibrationStoredTest : public VibrationTest, public ::testing::WithParamInterface<StoredSwitch> {};

TEST_P(VibrationStoredTest, TheStoredSwitchDecidesAndOnlyOneIsOn) {
    // The case with -1 leaves the key absent, which counts as on. Of the stored numbers only 1
    // means on, so 2 is off like 0.
    if (GetParam().stored >= 0) engine::Prefs::SetInt(Vibration::kEnabledPref, GetParam().stored);
    InstallVibrator();

    EXPECT_EQ(Vibration::IsEnabled(), GetParam().on);
    Vibration::Vibrate(50);
    EXPECT_EQ(Vibrated().size(), GetParam().on ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Switch, VibrationStoredTest,
                         ::testing::Values(StoredSwitch{"AFreshInstallVibrates", -1, true},
                                           StoredSwitch{"SwitchedOff", 0, false}, StoredSwitch{"SwitchedOn", 1, true},
                                           StoredSwitch{"AnyOtherNumberIsOff", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VibrationTest, SwitchingOffWithSavingStoresItForTheNextRunAndTellsTheSubscribers) {
    InstallVibrator();
    std::vector<bool> told;
    Vibration::OnVibroEnabled() += [&](bool on) { told.push_back(on); };

    // The second argument asks for saving. The preference is then 0 and has been written out
    // exactly once.
    Vibration::SetEnabled(false, true);
    Vibration::Vibrate(20);
    Frames(1);

    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(engine::Prefs::GetInt(Vibration::kEnabledPref, -1), 0);
    EXPECT_EQ(engine::Prefs::SaveCount(), 1);
    EXPECT_TRUE(Vibrated().empty());
    EXPECT_EQ(told, std::vector<bool>{false});

    // Without the second argument the switch works at once but the stored 0 stays, so the next run
    // would start switched off.
    Vibration::SetEnabled(true);  // for this run only
    Vibration::Vibrate(20);
    EXPECT_EQ(Vibrated(), std::vector<std::int64_t>{20});
    EXPECT_EQ(engine::Prefs::GetInt(Vibration::kEnabledPref, -1), 0);
}

TEST_F(VibrationTest, AMissingPluginIsLoggedOnceAndVibrationStaysOffForTheRun) {
    // The first call looks for the class, logs the error and remembers the failure. The second
    // finds that state and adds no further error.
    Vibration::Vibrate(20);
    Vibration::Vibrate(20);
    InstallVibrator();  // too late: no further call is made
    Vibration::Vibrate(20);
    // Switching on cannot undo the failed state: the preference becomes 1, yet IsEnabled still
    // answers false.
    Vibration::SetEnabled(true, true);

    EXPECT_EQ(Errors("Vibration: com.potionshop.plugins.Vibrator class not found!"), 1);
    EXPECT_EQ(Vibration::valid_state(), Vibration::kUnavailable);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_TRUE(Vibrated().empty());
    EXPECT_EQ(engine::Prefs::GetInt(Vibration::kEnabledPref, -1), 1);  // the switch itself is still saved
}

TEST_F(VibrationTest, APluginThatThrowsCountsAsMissing) {
    // Here the class can be found but its method throws, and that ends in the same logged-once,
    // switched-off state as a missing class.
    engine::AndroidBridge::RegisterMethod(
        Vibration::native_class_path, "Vibrate",
        [](const engine::AndroidArgs&) -> engine::AndroidValue { throw std::runtime_error("no vibrator"); });
    Vibration::Vibrate(20);
    Vibration::Vibrate(20);

    EXPECT_EQ(Errors("class not found!"), 1);
    EXPECT_FALSE(Vibration::IsEnabled());
}

TEST_F(VibrationTest, OffAndroidNothingIsCalled) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Vibration::Vibrate(20);  // no plug-in either: not even looked for

    // On Android a missing plug-in would log an error, so an empty log shows that the platform is
    // checked before the plug-in is looked up. The switch itself still reads as on.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(Vibration::IsEnabled());
    EXPECT_FALSE(Vibration::IsAllowPlatform(engine::RuntimePlatform::IPhonePlayer));
}

TEST_F(VibrationTest, AThrowingSubscriberIsLoggedAndTheOthersStillHear) {
    int heard = 0;
    // The throwing subscriber is added first, so the second is heard only if the exception is
    // caught for each subscriber separately.
    Vibration::OnVibroEnabled() += [](bool) { throw std::runtime_error("listener broke"); };
    Vibration::OnVibroEnabled() += [&](bool) { ++heard; };

    Vibration::SetEnabled(false);

    EXPECT_EQ(Errors("Vibration"), 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(VibrationTest, TheClickSoundPlaysDuringThePauseAndVibratesTwentyMilliseconds) {
    // Only the first space separates the length from the name, so the clip is called "Button -
    // Click".
    SharedClips({"0.2 Button - Click"});
    StartLocalization();
    InstallVibrator();
    AudioControllerBase::Pause(true);
    // Both kinds of pause are in force, the audio controller's own and a time scale of zero, and
    // the click has to get through both.
    engine::Time::SetTimeScale(0);

    ButtonClickSound::Play();
    Frames(1);
    AudioStreamContainer* fx = Group(StreamGroup::FX);
    EXPECT_TRUE(fx->IsSoundPlaying("Button - Click"));
    // 0.3 s outlasts the 0.2 s clip, so the click must have run to its end although scaled time
    // stands still.
    Seconds(0.3f);

    EXPECT_FALSE(fx->IsSoundPlaying("Button - Click"));  // played to its end through the pause
    EXPECT_EQ(Vibrated(), std::vector<std::int64_t>{ButtonClickSound::kVibrationMs});
    EXPECT_TRUE(log.Contains("Vibrator: 20 ms"));
}

}  // namespace
}  // namespace QLM
