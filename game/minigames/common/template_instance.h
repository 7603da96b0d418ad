#pragma once
// Internal to game/minigames: the mini-games' singletons are made from a resource template on
// first use. A template that is missing, or whose root lacks the component, is a logged error and
// gives null: the game goes on without that piece.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/data/instantiate.h"
#include "engine/data/resources.h"

namespace game::detail {

// A copy of the template at `path`, renamed `name`, in the active scene; its root's component.
template <class T>
T* InstanceFromTemplate(const std::string& path, const std::string& name, const std::string& type_name) {
    engine::GameObject* original = engine::Resources::Load<engine::GameObject>(path);
    if (!original || !original->GetComponent<T>()) {
        engine::Debug::LogError(type_name + ": no template with a " + type_name + " at \"" + path + "\"");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original);
    copy->SetName(name);
    return copy->GetComponent<T>();
}

}  // namespace game::detail
