#pragma once
// Where on the screen an object can be pressed, for scripted input (the runner's `tap` and
// `drag`). Modules that make objects pressable add a locator: 2D physics answers with the centre
// of the object's collider, the UI with the centre of its rectangle. The newest locator is asked
// first; the first answer wins.
#include <functional>
#include <optional>

#include "engine/core/vector.h"

namespace engine {

class GameObject;

class PointerTargets {
public:
    using Locator = std::function<std::optional<Vector2>(GameObject*)>;
    static int AddLocator(Locator locator);
    static void RemoveLocator(int id);
    // Screen pixels; nullopt when no locator knows the object.
    static std::optional<Vector2> ScreenPointOf(GameObject* go);
};

}  // namespace engine
