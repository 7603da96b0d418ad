// The voice-line scenario: a test scene whose probe plays two lines in a row the way scene scripts
// do, run by the headless runner from tests/app/scenarios/voice_lines.scn.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/audio_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/services/delayed_call_handler.h"
#include "localization/languages.h"
#include "registration.h"
#include "headless_driver.h"
#include "services/ads/ads_interop.h"
#include "support/temp_folder.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using QLM::AudioController;
using QLM::Languages;
using QLM::PlayingSound;
using QLM::StreamGroup;

// Says "kx-1", then "kx-2" after the first line's handle value, and logs when the second began
// against the end of the first. The frame clock adds up float steps, so a delay of exactly a
// clip's length may land one frame after the frame the clip ended in: both count as "with the
// end". A tap switches to the next language and says them again.
class VoiceLinesProbe : public Behaviour {
public:
    void Start() override { SayLines(); }
    void OnMouseUpAsButton() override {
        Languages::SetLanguage(Languages::GetNextLanguage());
        SayLines();
    }

private:
    void SayLines() {
        language_ = Languages::GetLanguageName();
        first_ended_ = -1;
        PlayingSound first = AudioController::PlaySound("kx-1", StreamGroup::VOICE);
        first.OnComplete(Action<>(this, &VoiceLinesProbe::FirstEnded));
        float delay = first;
        std::ostringstream text;
        text << language_ << ": kx-1 plays for " << delay << " s";
        Debug::Log(text.str());
        QLM::DelayedCallHandler::Invoke(this, Action<>(this, &VoiceLinesProbe::SaySecond), delay);
    }
    void FirstEnded() { first_ended_ = Time::FrameCount(); }
    void SaySecond() {
        AudioController::PlaySound("kx-2", StreamGroup::VOICE);
        if (first_ended_ < 0) {
            Debug::Log(language_ + ": kx-2 started before kx-1 ended");
            return;
        }
        int frames = Time::FrameCount() - first_ended_;
        Debug::Log(language_ + ": kx-2 started " + std::to_string(frames) + " frames after kx-1 ended");
        if (frames <= 1) Debug::Log(language_ + ": kx-2 started with the end of kx-1");
    }

    std::string language_;
    int first_ended_ = -1;
};

class VoiceLinesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Write("assets/scenes/build.json", R"({"scenes": ["Voice"]})");
        Write("assets/scenes/Voice.scene.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera"}]},
            {"name": "Probe", "components": [{"type": "BoxCollider2D", "fields": {"size": [2, 2]}},
                                             {"type": "VoiceLinesProbe"}]}
        ]})");
        Write("assets/ProjectSettings.json", R"({"audio_controller_debug": true})");
        Write("assets/Sounds/NonLanguage/clips.manifest", "0.2 Button - Click\n");
        Write("assets/Sounds/MultiLanguage/English/clips.manifest", "2.0 kx-1\n1.5 kx-2\n");
        Write("assets/Sounds/MultiLanguage/Russian/clips.manifest", "3.0 kx-1\n2.0 kx-2\n");
        Application::SetAssetsPath((root_ / "assets").string());
        Application::SetSystemLanguage(SystemLanguage::English);
        TypeRegistry::Register<VoiceLinesProbe>("VoiceLinesProbe");
    }

    void Write(const std::string& rel, const std::string& text) { root_.Write(rel, text); }

    testsupport::TempFolder root_{"voice_lines"};
};

TEST_F(VoiceLinesTest, TheSecondLineStartsWhenTheFirstEndsInEveryLanguage) {
    Options options;
    options.headless = true;
    options.script = std::string(POTIONSHOP_SOURCE_DIR) + "/tests/app/scenarios/voice_lines.scn";
    options.data_dir = (root_ / "data").string();
    EXPECT_EQ(RunHeadless(options), 0);
}

using AudioRegistrationTest = AppTest;

TEST_F(AudioRegistrationTest, TheAdsLayerGetsTheSoundMuteTheAudioEngineWrites) {
    testsupport::TempFolder prefs("prefs");
    Prefs::SetStorageFolder(prefs.String());
    RegisterAll();

    QLM::AudioControllerBase::SetVolume(0.005f, true);
    EXPECT_TRUE(QLM::AdsInterop::MuteSounds());
    QLM::AudioControllerBase::SetVolume(1, true);
    EXPECT_FALSE(QLM::AdsInterop::MuteSounds());
}

}  // namespace
}  // namespace app
