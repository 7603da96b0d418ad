/*
 * Runs a cycle of delayed calls: CallSpider waits, SpiderDescent places and lowers the spider, a
 * nested call raises it, and the last one draws a new delay and calls CallSpider again.
 * _isSpiderInAlreadyInScene guards against overlapping descents and _isAnabled against new cycles
 * while disabled. Pending calls are collected through Keep so that disabling or destroying the
 * component can kill them.
 */
#include "game/minigames/scenery/spider_controller.h"

#include "audio/audio_controller.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/data/extensions.h"
#include "game/minigames/common/tween_stack.h"

namespace game {

namespace {
constexpr const char* kSound = "spider_sound";
}  // namespace

void SpiderController::Reflect(engine::FieldVisitor& f) {
    f("_spiderAnim", _spiderAnim);
    f("_spiderPoints", _spiderPoints);
    f("_idleDuration", _idleDuration);
}

void SpiderController::Awake() {
    _descentDuration = Extensions::Extensions::GetClipLen(_spiderAnim.Get(), kDescent);
    _ascentDuration = Extensions::Extensions::GetClipLen(_spiderAnim.Get(), kAscent);
    // Built here because the member starts with an empty list and the points come from scene data.
    _randSpiderPos = RandomList<engine::Ref<engine::Transform>>(_spiderPoints);
}

void SpiderController::OnEnable() {
    // Set before the call, since CallSpider returns at once while the flag is false.
    _isAnabled = true;
    CallSpider();
}

void SpiderController::Start() { CallSpider(); }

void SpiderController::OnDisable() {
    _isAnabled = false;
    KillPlaying(_destroyableTweens);
}

void SpiderController::OnDestroy() {
    Extensions::Extensions::KillIfPlaying(_callSpiderTween, false);
    KillPlaying(_destroyableTweens);
}

void SpiderController::Keep(engine::Tween tween) {
    std::erase_if(_destroyableTweens, [](const engine::Tween& t) { return !t.IsActive(); });
    _destroyableTweens.push_back(tween);
}

void SpiderController::CallSpider() {
    if (!_isAnabled) return;
    // The tween is also put in the common list, which is how OnDisable reaches it.
    _callSpiderTween = engine::Tweens::DelayedCall(_spiderCallingDelta, [this] { SpiderDescent(); }).SetLink(this);
    Keep(_callSpiderTween);
}

void SpiderController::SpiderDescent() {
    // OnEnable and Start both queue a call when the scene begins; the one that fires first sets
    // the flag, and the other ends here while the spider is out.
    if (_isSpiderInAlreadyInScene) return;
    _isSpiderInAlreadyInScene = true;
    engine::Animator* spider = _spiderAnim.Get();
    // Placed before the trigger, so the descent plays at the new point.
    if (engine::Transform* point = _randSpiderPos.Get().Get(); point && spider)
        spider->GetTransform()->SetPosition(point->Position());
    if (spider) spider->SetTrigger("descent");
    QLM::AudioController::PlaySound(kSound, QLM::StreamGroup::FX, 1.0f, false);
    // Counts from the start of the descent: a 2 s clip and 3 s of idling raise the spider after 5
    // s.
    Keep(engine::Tweens::DelayedCall(_descentDuration + _idleDuration, [this] {
        if (engine::Animator* a = _spiderAnim.Get()) a->SetTrigger("ascent");
        QLM::AudioController::PlaySound(kSound, QLM::StreamGroup::FX, 1.0f, false);
        Keep(engine::Tweens::DelayedCall(_ascentDuration, [this] {
            _isSpiderInAlreadyInScene = false;
            // The upper bound is exclusive, giving whole seconds from 7 to 10. It is drawn before
            // CallSpider, which reads it.
            _spiderCallingDelta = static_cast<float>(engine::Random::Range(7, 11));
            CallSpider();
        }).SetLink(this));
    }).SetLink(this));
}

}  // namespace game
