#pragma once
// Scene objects for component tests: one object written as a template into the test's resource
// folder and copied into the active scene, so its fields are set before its components wake up.
#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/data/instantiate.h"
#include "engine/data/resources.h"
#include "framework/framework_fixture.h"

namespace QLM::testing {

// `object` is one object of a scene document: {"name": ..., "components": [...], "children": [...]}.
inline engine::GameObject* Spawn(const std::filesystem::path& assets, const std::string& object) {
    static int made = 0;
    const std::string name = "Spawned" + std::to_string(++made);
    WriteFile(assets / (name + ".prefab.json"), "{\"objects\": [" + object + "]}");
    auto* original = engine::Resources::Load<engine::GameObject>(name);
    return original ? engine::Instantiate(original) : nullptr;
}

}  // namespace QLM::testing
