#pragma once
// The game's older rate-me scene controller: both of its buttons go on to the scene an earlier
// scene left under the buffer key "NextScene" (None when nothing is stored, as in this game).
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/ui/button.h"

class CustomRateMeController : public engine::Behaviour {
public:
    static constexpr const char* kNextSceneKey = "NextScene";

    void Reflect(engine::FieldVisitor& f) override {
        f("OkButton", OkButton);
        f("CancelButton", CancelButton);
        f.Method("LoadNextScene", &CustomRateMeController::LoadNextScene);
    }
    void Start() override;
    void LoadNextScene();

    engine::Ref<engine::Button> OkButton;
    engine::Ref<engine::Button> CancelButton;
};
