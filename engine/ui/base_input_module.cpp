/*
 * Finds the event system by a component lookup at call time, caching nothing.
 */
#include "engine/ui/base_input_module.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"

namespace engine {

EventSystem* BaseInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

}  // namespace engine
