#pragma once
// A creature of the ghost hunt's scenery: it falls to the ground, walks 20 units off to one side
// and is gone. Once it has landed the cleaner's suction spot can suck it in: it turns over in
// `intakeTime` and scores `points` on the score bar; leaving the spot before that sets it back on
// its feet and it walks on. A creature the spot enters while it is still falling is not sucked in.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"

namespace engine {
class Collider2D;
}

namespace game {

class Mimic : public engine::Behaviour {
public:
    static constexpr const char* kGroundTag = "ground";
    static constexpr float kWalkDistance = 20;
    static constexpr float kWalkSeconds = 5;

    void Reflect(engine::FieldVisitor& f) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // The walk off to one side.
    void Move();
    // The id of the turn-over tween: "rotation" and the creature's object id.
    std::string RotationId() const;
    bool OnGround() const { return onGround; }

    float intakeTime = 1;
    int points = 1;

private:
    void Land();
    void SuckIn();
    void Release();

    bool onGround = false;
};

}  // namespace game
