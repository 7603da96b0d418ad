#pragma once
// Keeps the animator's parameter values across a disabling: recorded when the component is
// disabled, written back (triggers excepted) when it is enabled again, then forgotten.
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"

namespace game {

class PreserveAnimatorOnDisable : public engine::Behaviour {
public:
    struct AnimParam {
        engine::AnimatorControllerParameterType type = engine::AnimatorControllerParameterType::Float;
        std::string paramName;
        // None for a trigger.
        std::variant<std::monostate, float, int, bool> data;
        const std::variant<std::monostate, float, int, bool>& getData() const { return data; }
    };

    void Start() override;
    void OnDisable() override;
    void OnEnable() override;

    engine::Ref<engine::Animator> anim;
    std::vector<AnimParam> parms;
};

}  // namespace game
