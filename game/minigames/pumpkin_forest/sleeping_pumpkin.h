#pragma once
// A small enemy of the pumpkin forest. It sleeps on a lane point, wakes with a glow around it,
// opens its eyes and laughs; a tap puts it back to sleep, and when the heroine touches it awake it
// boos at her, costing search time and knocking her down. Its three calls follow its skin.
#include <string>

#include "engine/data/reflect.h"
#include "game/minigames/field/enemy.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class EndLessEnemyFieldController;
class PlompyController;
class PumpkinMineFieldController;

class SleepingPumpkin : public Enemy {
public:
    static constexpr const char* kSleep = "sleep";
    static constexpr const char* kWake = "sleep_up";
    static constexpr const char* kLaugh = "laugh";
    static constexpr const char* kAttack = "attack";
    // Seconds a calmed pumpkin cannot be tapped.
    static constexpr float kUntappableSeconds = 1;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;

    // Back in the pool, calmed (its steps killed, its glow and laugh stopped), under the holder of
    // the ingredient objects.
    void ResetEnemy() override;
    void SetEnemyToPointOnField(engine::Transform* pointToPut) override;
    // Awake with its glow; after the wake clip it laughs, looping.
    void ActivateEnemy() override;
    // Asleep again, silent; the wake clock restarts and it cannot be tapped for a second.
    void DeactivateEnemy() override;
    // The boo at the heroine who touched it awake: the search budget shrinks, and after the boo
    // effect it sleeps and she is knocked down.
    void ShoutAttack(PlompyController* plompy);

    // --- animation events ---
    void PlayAtentionSound();
    void PlayOpenEyesSound();
    void PlayAwakeSound();

    // The three calls of its skin ("a", "c", "d"); none for any other.
    void GetPumpkinSounds();
    static std::string GetLayerNameByObectName(const std::string& objectName) { return LayerNameInName(objectName); }
    void SetScaleBasedOnSortingLayer(const std::string& layerName);

    const std::string& AwakeningSoundName() const { return _awakeningSoundName; }
    const std::string& LaughSoundName() const { return _laughSoundName; }
    const std::string& BooSoundName() const { return _booSoundName; }

private:
    void PlayCall(const std::string& call, bool loop = false) const;
    void StopLaugh() const;

    engine::Ref<PumpkinMineFieldController> _mineFieldController;
    engine::Ref<EndLessEnemyFieldController> _endlessController;
    engine::Ref<engine::ParticleSystem> _scaryCircle;
    engine::Ref<engine::ParticleSystem> _booParticle;
    std::string _awakeningSoundName;
    std::string _laughSoundName;
    std::string _booSoundName;
};

}  // namespace game
