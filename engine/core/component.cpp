/*
 * Answers transform and tag queries through the owning game object; GetTransform gives null
 * without one, while the tag calls require the component to be attached.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"

namespace engine {

Transform* Component::GetTransform() const { return game_object_ ? game_object_->GetTransform() : nullptr; }

const std::string& Component::Tag() const { return game_object_->Tag(); }

bool Component::CompareTag(const std::string& tag) const { return game_object_->CompareTag(tag); }

std::string Component::TypeName() const { return TypeRegistry::NameOf(*this); }

}  // namespace engine
