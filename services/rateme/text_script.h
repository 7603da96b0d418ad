#pragma once
// The rate-me panel's text: the module's text in the player's language, each time it is switched on.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace RateMePlugin {

class TextScript : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::Text> rateMeText;
};

}  // namespace RateMePlugin
