/*
 * Keeps one host component reachable through instance_ and runs coroutines on it.
 */
#include "game/data/global_routine_host.h"

#include "engine/core/game_object.h"

namespace game {

GlobalRoutineHost* GlobalRoutineHost::Instance() {
    if (GlobalRoutineHost* host = instance_.Get()) return host;
    auto* go = engine::GameObject::Create("GlobalRoutineHost");
    auto* host = go->AddComponent<GlobalRoutineHost>();
    instance_ = host;
    return host;
}

void GlobalRoutineHost::StartExternalCoroutine(std::shared_ptr<engine::Enumerator> routine) {
    // routine_ holds just the latest handle, so KillExternalCoroutine stops the routine started
    // last.
    routine_ = StartCoroutine(std::move(routine));
}

void GlobalRoutineHost::KillExternalCoroutine() { StopCoroutine(routine_); }

}  // namespace game
