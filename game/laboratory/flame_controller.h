#pragma once
// One dragon under the vat: its flames and light, and the breath and snoring sounds its animation
// events play. A dragon whose object name contains "left" is the left one; any other the right.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "game/data/random_list.h"

namespace game {

class FlameController : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    bool IsLeft() const;
    // Every flame particle's object.
    void SetActivityFlameObject(bool activity);

    // ---- bound to the dragon's animation events ----
    // Flames and light on; a breath when woken and not yet used.
    void ActiveFlame();
    void StopFlame();
    // Flames and light off; the snoring loop unless used.
    void DisableLight();
    void StopPlayingSleepSound();

    engine::Animator* Animator() const { return animator_.Get(); }
    bool dragonIsUsed = false;
    bool dragonIsActivated = false;

    std::vector<engine::Ref<engine::ParticleSystem>> _dragonFlames;
    engine::Ref<engine::Light> _light;

private:
    const char* SleepSound() const;

    RandomList<std::string> _leftRandFireSounds{
        std::vector<std::string>{"dragon_breath", "dragon_breath2", "dragon_breath3"}};
    RandomList<std::string> _rightRandFireSounds{std::vector<std::string>{"dragon_breath4", "dragon_breath5"}};
    engine::Ref<engine::Animator> animator_;
};

}  // namespace game
