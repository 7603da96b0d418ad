/*
 * Reports a retired scene object through the error log, with its serialized comment as
 * explanation, then switches the object off.
 */
#include "framework/services/obsoleted_object_component.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/reflect.h"

namespace QLM {

void ObsoletedObjectComponent::Reflect(engine::FieldVisitor& f) { f("comment", comment); }

void ObsoletedObjectComponent::Start() {
    // May be null; the message then carries an empty scene name.
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    engine::Debug::LogError("Game object " + GetGameObject()->Name() + " on scene " +
                            (scene ? scene->Name() : std::string()) + " are obsoleted: " + comment);
    GetGameObject()->SetActive(false);
}

}  // namespace QLM
