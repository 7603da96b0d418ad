#pragma once
// A spider of the scenery: 7 s after the scene starts it comes down on its thread at a point drawn
// from its list (none twice in a row), hangs a while and goes up again; 7 to 10 s after it is up
// it comes down again, while enabled.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/random_list.h"

namespace game {

class SpiderController : public engine::Behaviour {
public:
    static constexpr const char* kDescent = "spider_descent";
    static constexpr const char* kAscent = "spider_ascent";
    static constexpr float kFirstDelta = 7;

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsSpiderInScene() const { return _isSpiderInAlreadyInScene; }
    float SpiderCallingDelta() const { return _spiderCallingDelta; }

private:
    // A descent after the calling delta, while descents are wanted.
    void CallSpider();
    void SpiderDescent();
    void Keep(engine::Tween tween);

    engine::Ref<engine::Animator> _spiderAnim;
    std::vector<engine::Ref<engine::Transform>> _spiderPoints;
    float _idleDuration = 3;
    float _descentDuration = 0;
    float _ascentDuration = 0;
    RandomList<engine::Ref<engine::Transform>> _randSpiderPos{std::vector<engine::Ref<engine::Transform>>{}};
    bool _isSpiderInAlreadyInScene = false;
    float _spiderCallingDelta = kFirstDelta;
    std::vector<engine::Tween> _destroyableTweens;
    engine::Tween _callSpiderTween;
    bool _isAnabled = true;
};

}  // namespace game
