/*
 * Builds a template's path from kFolder and its name and loads it. Both ways in end in
 * LoadTemplate, so a failed load is logged in one place.
 */
#include "game/shop/transformations/transformation_personage_loader.h"

#include "engine/core/debug.h"
#include "engine/data/resources.h"

namespace game {

engine::GameObject* TransformationPersonageLoader::Load(const std::string& name) {
    return LoadTemplate(kFolder + name);
}

engine::GameObject* TransformationPersonageLoader::LoadTemplate(const std::string& path) {
    engine::GameObject* pref = engine::Resources::Load<engine::GameObject>(path);
    if (!pref) engine::Debug::LogError("Transformation: no template \"" + path + "\"");
    return pref;
}

}  // namespace game
