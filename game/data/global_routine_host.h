#pragma once
// A host for long routines that must outlive the objects starting them. The host object belongs to
// the active scene: it ends with it, and the next use makes a new one.
#include <memory>

#include "engine/core/behaviour.h"

namespace game {

class GlobalRoutineHost : public engine::Behaviour {
public:
    // The host, made as a scene object named "GlobalRoutineHost" when there is none (or it is gone).
    static GlobalRoutineHost* Instance();

    // Remembers the routine and starts it on the host.
    void StartExternalCoroutine(std::shared_ptr<engine::Enumerator> routine);
    // Stops the remembered routine.
    void KillExternalCoroutine();

private:
    static inline engine::Ref<GlobalRoutineHost> instance_;
    engine::Coroutine routine_;
};

}  // namespace game
