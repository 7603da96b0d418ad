/*
 * Runs one timed flight of a particle object between two marker transforms. Start hides the
 * particle and queues a delayed call; that call hands the markers' positions to Move, which gets
 * its curve from GeneratePotion and hangs the showing and hiding on the tween's callbacks. The
 * tweens are linked to the component because they work on its behalf after Start has returned.
 */
#include "game/laboratory/potion_water.h"

#include <sstream>

#include "engine/core/debug.h"
#include "engine/data/reflect.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

constexpr int kPathResolution = 10;
constexpr float kHideAfterLanding = 0.1f;
constexpr float kMiddleRise = 0.25f;

}  // namespace

void PotionWater::Reflect(engine::FieldVisitor& f) {
    f("particle", particle);
    f("start", start);
    f("end", end);
}

void PotionWater::Start() {
    if (engine::GameObject* p = particle.Get()) p->SetActive(false);
    engine::Tweens::DelayedCall(kStartDelay, [this] {
        // Checked when the delay fires, so markers assigned during those two seconds still count.
        if (!start || !end) {
            engine::Debug::LogError("PotionWater on '" + GetGameObject()->Name() + "' needs its start and end");
            return;
        }
        Move(engine::Vector2(start->LocalPosition()), engine::Vector2(end->LocalPosition()), kFlightSeconds);
    }).SetLink(this);
}

engine::Tween PotionWater::Move(engine::Vector2 from, engine::Vector2 to, float time) {
    engine::GameObject* p = particle.Get();
    if (!p) {
        engine::Debug::LogError("PotionWater on '" + GetGameObject()->Name() + "' has no particle");
        // The caller gets an empty tween when there is nothing to move.
        return {};
    }
    p->GetTransform()->SetLocalPosition(engine::Vector3(from));
    std::array<engine::Vector3, 3> path = GeneratePotion(from, to);
    // The callbacks run later, so they hold a Ref and test it instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> moving(p);
    return engine::Tweens::Path(p->GetTransform(), {path.begin(), path.end()}, time, engine::PathType::CatmullRom,
                                engine::PathMode::Full3D, kPathResolution)
        .SetLink(this)
        .OnStart([moving] {
            if (moving) moving->SetActive(true);
        })
        .OnComplete([this, moving] {
            engine::Tweens::DelayedCall(kHideAfterLanding, [moving] {
                if (moving) moving->SetActive(false);
            }).SetLink(this);
        });
}

std::array<engine::Vector3, 3> PotionWater::GeneratePotion(engine::Vector2 from, engine::Vector2 to) {
    std::ostringstream ends;
    ends << "start: " << from << ", end: " << to;
    engine::Debug::Log(ends.str());
    // From (0, 0) to (2, 4) the midpoint is (1, 2) and the middle point becomes (1.25, 2.25).
    float x = (from.x + to.x) * 0.5f + kMiddleRise;
    float y = (from.y + to.y) * 0.5f + kMiddleRise;
    std::ostringstream middle;
    middle << "x: " << x << ", y: " << y;
    engine::Debug::Log(middle.str());
    return {engine::Vector3(from), engine::Vector3(x, y, 0), engine::Vector3(to)};
}

}  // namespace game
