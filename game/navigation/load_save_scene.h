#pragma once
// Goes on to the scene an earlier scene left in the buffer under "NextScene"; bound in scene data.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace game {

class LoadSaveScene : public engine::Behaviour {
public:
    static constexpr const char* kNextSceneKey = "NextScene";

    void Reflect(engine::FieldVisitor& f) override { f.Method("LoadScene", &LoadSaveScene::LoadScene); }
    // Logs the stored scene (None when nothing is stored) and switches to it.
    void LoadScene();
};

}  // namespace game
