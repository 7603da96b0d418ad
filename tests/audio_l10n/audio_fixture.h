#pragma once
// The framework fixture with a resource folder of the test's own: a settings asset written by the
// test (the code defaults otherwise) and sound folders given as clip manifests. The audio module
// (reset before and after each test) and a pinned English device come with it; localization
// starts on demand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "audio/audio_l10n_module.h"
#include "audio/audio_stream.h"
#include "engine/platform/application.h"
#include "framework/framework_fixture.h"
#include "localization/init_localization.h"
#include "localization/localization_manager.h"

namespace QLM::testing {

class AudioTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetAudioL10nModule();
        RegisterAudioL10nModule();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        root_ = UseOwnAssets();
        if (!settings_.empty()) Settings(settings_);
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        ResetAudioL10nModule();
    }

    // The settings asset; read on first use, so write it before anything asks for a setting.
    void Settings(const std::string& json) { WriteFile(root_ / "ProjectSettings.json", json); }
    // The audio debug log on, with the default groups unless others are given.
    void DebugSettings(const std::string& more = "") {
        Settings(std::string(R"({"audio_controller_debug": true)") + (more.empty() ? "" : ", " + more) + "}");
    }
    // "<seconds> <name>" lines into the folder's clip manifest ("Sounds/NonLanguage", ...).
    void Clips(const std::string& folder, const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        WriteFile(root_ / folder / "clips.manifest", text);
    }
    void SharedClips(const std::vector<std::string>& lines) { Clips("Sounds/NonLanguage", lines); }
    void LanguageClips(const std::string& language, const std::vector<std::string>& lines) {
        Clips("Sounds/MultiLanguage/" + language, lines);
    }
    static void StartLocalization() { InitLocalization::Init(); }

    // The wrapper that plays the handle's sound.
    static AudioStream* StreamOf(const PlayingSound& sound) { return sound.stream(); }
    static engine::AudioSource* SourceOf(const PlayingSound& sound) {
        AudioStream* s = sound.stream();
        return s ? s->src() : nullptr;
    }
    static AudioStreamContainer* Group(StreamGroup g) { return AudioController::GetGroup(g); }

    // Frames until `done` holds or `limit` seconds have passed; the seconds it took.
    template <class Pred>
    float StepUntil(Pred done, float limit = 30) {
        float t = 0;
        while (!done() && t < limit) {
            Frames(1);
            t += kFrame;
        }
        return t;
    }

    int Errors(const std::string& text) const {
        int n = 0;
        for (const auto& e : log.entries)
            n += (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) &&
                         e.message.find(text) != std::string::npos
                     ? 1
                     : 0;
        return n;
    }

    std::filesystem::path root_;
    std::string settings_;  // a derived fixture's settings asset, written before anything reads it
};

}  // namespace QLM::testing
