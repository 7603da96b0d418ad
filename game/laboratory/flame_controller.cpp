/*
 * Switches a dragon's flames and light and picks its sounds. Animation events drive ActiveFlame,
 * DisableLight and the rest, while the cooking controller sets the two public flags that decide
 * which sounds are allowed. The object's name selects the left or right set of sounds.
 */
#include "game/laboratory/flame_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/game_object.h"

namespace game {

using QLM::AudioController;
using QLM::StreamGroup;

void FlameController::Reflect(engine::FieldVisitor& f) {
    f("_dragonFlames", _dragonFlames);
    f("_light", _light);
    f.Method("ActiveFlame", &FlameController::ActiveFlame);
    f.Method("StopFlame", &FlameController::StopFlame);
    f.Method("DisableLight", &FlameController::DisableLight);
    f.Method("StopPlayingSleepSound", &FlameController::StopPlayingSleepSound);
}

void FlameController::Awake() { animator_ = GetComponent<engine::Animator>(); }

// The search is case-sensitive and matches anywhere in the name, so "Left" does not count.
bool FlameController::IsLeft() const { return GetGameObject()->Name().find("left") != std::string::npos; }

// Starting and stopping both ask here, so the sound stopped is the one that was started, as long
// as the object keeps its name.
const char* FlameController::SleepSound() const { return IsLeft() ? "dragon_sleeping" : "dragon_sleeping2"; }

void FlameController::SetActivityFlameObject(bool activity) {
    for (const auto& flame : _dragonFlames)
        if (flame) flame->GetGameObject()->SetActive(activity);
}

void FlameController::ActiveFlame() {
    for (const auto& flame : _dragonFlames)
        if (flame) flame->Play();
    if (engine::Light* light = _light.Get()) light->SetEnabled(true);
    // Flames and light come on regardless; only the breath depends on the flags.
    if (dragonIsActivated && !dragonIsUsed) {
        const std::string breath = IsLeft() ? _leftRandFireSounds.Get() : _rightRandFireSounds.Get();
        AudioController::PlaySound(breath, StreamGroup::FX, 0.4f, false);
    }
}

void FlameController::StopFlame() {
    for (const auto& flame : _dragonFlames)
        if (flame) flame->Stop();
    if (engine::Light* light = _light.Get()) light->SetEnabled(false);
}

void FlameController::DisableLight() {
    StopFlame();
    if (!dragonIsUsed) AudioController::PlaySound(SleepSound(), StreamGroup::FX, 0.4f, true);
}

void FlameController::StopPlayingSleepSound() { QLM::AudioControllerBase::StopSound(SleepSound()); }

}  // namespace game
