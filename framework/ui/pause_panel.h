#pragma once
// The dialogue panel of the pause: it shows while the game is paused and hides when it resumes
// (not while a fullscreen ad covers the screen), toggles the pause on the back key when
// `show_on_esc`, resumes on a blocker click and releases the pause when it is disabled (its scene
// ends). While it shows the screen may sleep after 60 s; hidden, the scene's own rule applies.
#include <memory>

#include "engine/input/key_code.h"
#include "framework/ui/dialogue_panel.h"

namespace QLM {

class SleeplessSceneBaseOffer;

class PausePanel : public DialoguePanel {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnBlockerClick() override;
    void ShowPannel(bool param, bool use_tween) override;

    void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

    bool show_on_esc = true;
    bool ignore_application_pause = true;
    std::shared_ptr<SleeplessSceneBaseOffer> sleeplessScene;

private:
    void OnPause(bool pause);
    void OnEscape(engine::KeyCode key);
};

}  // namespace QLM
