#pragma once
// The persistent host of the framework's agents: one root object "ServiceContainer" that survives
// every scene load, built by the first service call that needs it, with an "EventSystem" child and,
// for the agents that show UI, the overlay canvas "ServiceCanvas" drawn above every scene canvas.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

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

    // Builds the canvas when missing, copies the template beneath it in local coordinates with the
    // template's anchored position; `place_first` puts it beneath the canvas's other children.
    static engine::GameObject* InstantiateUI(engine::GameObject* original, bool place_first);
    // Builds the root object and the overlay canvas "ServiceCanvas" when missing.
    static void CheckCanvas();
    // The canvas's rect when it exists, without building it.
    static engine::RectTransform* ExistingCanvas();

    // One below the largest 16-bit order, so that one canvas can still go above the services.
    static constexpr int kCanvasSortingOrder = 32766;
};

// True while the object lives and neither it nor a parent is waiting for its destruction at the
// end of this frame.
bool IsLive(const engine::Object* obj);

}  // namespace QLM
