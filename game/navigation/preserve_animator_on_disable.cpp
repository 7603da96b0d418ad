/*
 * Carries the animator's parameters over a disabling as a list of records. The kind of value each
 * record's variant holds picks the setter on the way back, so the stored parameter type is not
 * consulted again. Recording appends and restoring empties the list, so the two must alternate.
 */
#include "game/navigation/preserve_animator_on_disable.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {

using Type = engine::AnimatorControllerParameterType;

void PreserveAnimatorOnDisable::Start() { anim = GetComponent<engine::Animator>(); }

void PreserveAnimatorOnDisable::OnDisable() {
    // Disabled before its first frame, it still finds the animator of its object.
    if (!anim) anim = GetComponent<engine::Animator>();
    engine::Animator* animator = anim.Get();
    if (!animator) return;
    engine::Debug::Log("Saving Animator state: " + std::to_string(animator->ParameterCount()));
    for (const engine::AnimatorControllerParameter& p : animator->Parameters()) {
        AnimParam record{p.type, p.name, {}};
        switch (p.type) {
            case Type::Float: record.data = animator->GetFloat(p.name); break;
            case Type::Int: record.data = animator->GetInteger(p.name); break;
            case Type::Bool: record.data = animator->GetBool(p.name); break;
            // A trigger keeps the empty variant, so none of the three setters in OnEnable matches
            // it.
            case Type::Trigger: break;
        }
        parms.push_back(std::move(record));
    }
}

// An enabling with no disabling before it finds an empty list and changes nothing.
void PreserveAnimatorOnDisable::OnEnable() {
    engine::Debug::Log("Restoring Animator state.");
    if (engine::Animator* animator = anim.Get()) {
        for (const AnimParam& p : parms) {
            if (const auto* f = std::get_if<float>(&p.data)) animator->SetFloat(p.paramName, *f);
            if (const auto* i = std::get_if<int>(&p.data)) animator->SetInteger(p.paramName, *i);
            if (const auto* b = std::get_if<bool>(&p.data)) animator->SetBool(p.paramName, *b);
        }
    }
    // Emptied even when the animator is gone, otherwise the next disabling would append to stale
    // records.
    parms.clear();
}

}  // namespace game
