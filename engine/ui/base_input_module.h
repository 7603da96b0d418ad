#pragma once
// Turns raw input into UI events for the event system on the same object.
#include "engine/core/behaviour.h"

namespace engine {

class EventSystem;

class BaseInputModule : public Behaviour {
public:
    // One frame of input.
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(int pointer_id) const = 0;
    EventSystem* GetEventSystem() const;
};

}  // namespace engine
