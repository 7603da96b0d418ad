#pragma once
// The persistent host of the framework's agents: one root object "ServiceContainer" that survives
// every scene load, built by the first service call that needs it, with an "EventSystem" child.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace QLM {

class ServiceContainer {
public:
    // The root object; built first when it is missing.
    static engine::GameObject* GetGameObject();
    // Builds the root object when missing, then adds a T to it.
    template <class T>
    static T* AddComponent() {
        return GetGameObject()->AddComponent<T>();
    }
    // Builds the root object when missing, then copies the template beneath it in local coordinates.
    static engine::GameObject* Instantiate(engine::GameObject* original);
    // Builds the root object and its "EventSystem" child when missing.
    static void CheckContainer();
    // The root object when it exists, without building it.
    static engine::GameObject* Existing();

    // UI seam: the overlay canvas "ServiceCanvas" (sorting order 32766) with `CheckCanvas()` and
    // `InstantiateUI(template, place_first)` comes with the UI toolkit's CanvasConstructor.
};

// True while the object lives and neither it nor a parent is waiting for its destruction at the
// end of this frame.
bool IsLive(const engine::Object* obj);

}  // namespace QLM
