/*
 * Runs a countdown dial. A coroutine takes each frame's time off `_leftTime`, and its share of
 * `_overallTime` sets the fill and the hand until it runs out and TimeIsOverEvent is raised.
 * TakeTimeOff replaces the count with a penalty animation: the red fill moves ahead, the white one
 * catches up, and then the count resumes or the event is raised. The two update flags choose which
 * fill a redraw may move. StartCount has to come before a penalty, since it sets the whole time
 * that shares are measured against.
 */
#include "game/minigames/common/time_controller.h"

#include <algorithm>

#include "audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/common/template_instance.h"
#include "game/minigames/common/tween_stack.h"

namespace game {

namespace {
constexpr const char* kSlideSound = "Zvyk zaleta";
constexpr const char* kTimerSound = "Timer";
constexpr float kWhiteCatchUpSeconds = 0.3f;

engine::Image* ImageOf(const engine::Ref<engine::RectTransform>& rect) {
    engine::RectTransform* r = rect.Get();
    return r ? r->GetComponent<engine::Image>() : nullptr;
}

engine::Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }
}  // namespace

void TimeController::Reflect(engine::FieldVisitor& f) {
    f("transform", transform);
    f("redTransform", redTransform);
    f("arrow", arrow);
    f("_mainObject", _mainObject);
}

// ---- the singleton ----

TimeController* TimeController::Instance() {
    if (TimeController* live = _instance.Get()) return live;
    TimeController* made = detail::InstanceFromTemplate<TimeController>(kTemplatePath, kObjectName, "TimeController");
    if (!made) return nullptr;
    // The dial outlives scene changes, so its state carries over until DeactivateTimer or a new
    // start resets it.
    engine::Object::DontDestroyOnLoad(made->GetGameObject());
    _instance = made;
    return made;
}

bool TimeController::IsExist() { return static_cast<bool>(_instance); }

// ---- showing ----

void TimeController::ActivateTimer(const engine::Vector3& startTimerPosition, bool continueTimer) {
    // A continued timer opens at the share it had left, for example 15 of 60 s as 0.25; a fresh
    // one, or one with no whole time to divide by, opens at 1.
    SetTimeToArrowAngle(continueTimer && _overallTime > 0 ? _leftTime / _overallTime : 1);
    GetGameObject()->SetActive(true);
    if (engine::RectTransform* main = _mainObject.Get()) main->SetAnchoredPosition(XY(startTimerPosition));
}

void TimeController::DeactivateTimer() {
    // A count or a penalty left running would wake the dial in the next scene.
    StopCount();
    // Stopping may have cut a penalty short with the red fill selected; this returns redraws to
    // the white one.
    _updateWhiteFill = true;
    _updateRedFill = false;
    GetGameObject()->SetActive(false);
    SetFills(0, 0);
    if (engine::Transform* hand = arrow.Get()) hand->SetLocalEulerAngles({0, 0, 0});
}

void TimeController::ShowTimer(const engine::Vector3& endTimerPosition, float activatingTime) {
    if (engine::RectTransform* main = _mainObject.Get())
        engine::Tweens::AnchorPos(main, XY(endTimerPosition), activatingTime).SetLink(this);
    QLM::AudioController::PlaySound(kSlideSound, QLM::StreamGroup::FX, 1.0f, false);
}

void TimeController::HideTimer(const engine::Vector3& startTimerPosition, float activatingTime) {
    QLM::AudioControllerBase::StopSound(kTimerSound);
    QLM::AudioController::PlaySound(kSlideSound, QLM::StreamGroup::FX, 1.0f, false);
    if (engine::RectTransform* main = _mainObject.Get())
        engine::Tweens::AnchorPos(main, XY(startTimerPosition), activatingTime).SetLink(this);
}

// ---- the dial's face ----

float TimeController::TimeToArrowAngle() const {
    const engine::Image* white = ImageOf(transform);
    return 1 - (white ? white->FillAmount() : 0);
}

// Takes the share of time left, from 1 for all of it to 0 for none. The fills show the time used
// and the hand the time left: 0.25 gives a fill of 0.75 and a hand at 90 degrees. The hand moves
// whatever the flags say.
void TimeController::SetTimeToArrowAngle(float value) {
    if (_updateWhiteFill)
        if (engine::Image* white = ImageOf(transform)) white->SetFillAmount(1 - value);
    if (_updateRedFill)
        if (engine::Image* red = ImageOf(redTransform)) red->SetFillAmount(1 - value);
    if (engine::Transform* hand = arrow.Get()) hand->SetLocalEulerAngles({0, 0, 360 * value});
}

void TimeController::SetFills(float white, float red) {
    if (engine::Image* w = ImageOf(transform)) w->SetFillAmount(white);
    if (engine::Image* r = ImageOf(redTransform)) r->SetFillAmount(red);
}

// ---- counting ----

void TimeController::StartCount(int seconds) {
    _updateWhiteFill = true;
    _updateRedFill = false;
    // Two counts at once would both take the frame's time off `_leftTime`, and the dial would run
    // at double speed.
    if (count_.IsRunning()) StopCoroutine(count_);
    count_ = StartCoroutine(CountRoutine(seconds));
}

void TimeController::Continue() {
    if (count_.IsRunning()) StopCoroutine(count_);
    GetGameObject()->SetActive(true);
    count_ = StartCoroutine(ContinueRoutine());
}

// Ends both the count and a penalty's tweens without raising the event; the time left is kept, so
// Continue can pick it up.
void TimeController::StopCount() {
    if (count_.IsRunning()) StopCoroutine(count_);
    KillPlaying(_cutTimeTweens);
}

engine::Routine TimeController::CountRoutine(int seconds) {
    const float now = engine::Time::GetTime();
    _startTime = now;
    _endTime = now + static_cast<float>(seconds);
    _leftTime = _overallTime = static_cast<float>(seconds);
    // With 0 seconds the loop is skipped, so nothing is divided by the zero whole time, and the
    // event is raised without a redraw.
    while (_leftTime > 0) {
        _leftTime -= engine::Time::DeltaTime();
        SetTimeToArrowAngle(_leftTime / _overallTime);
        co_await engine::NextFrame();
    }
    RaiseTimeIsOver();
}

// Unlike CountRoutine it keeps the stored times, which is what lets a count go on after a penalty.
// With no time left it goes straight to the event.
engine::Routine TimeController::ContinueRoutine() {
    while (_leftTime > 0) {
        _leftTime -= engine::Time::DeltaTime();
        SetTimeToArrowAngle(_leftTime / _overallTime);
        co_await engine::NextFrame();
    }
    // Cleared before the event is raised, so a subscriber that starts a new count does not have
    // its times wiped afterwards.
    _leftTime = _startTime = _endTime = _overallTime = 0;
    RaiseTimeIsOver();
}

void TimeController::RaiseTimeIsOver() {
    if (TimeIsOverEvent.HasSubscribers()) TimeIsOverEvent.Invoke();
}

// A penalty stops the count coroutine, so this is how TakeTimeOff knows that the game is still
// running and accepts another penalty meanwhile.
bool TimeController::PenaltyRuns() const {
    return std::any_of(_cutTimeTweens.begin(), _cutTimeTweens.end(),
                       [](const engine::Tween& t) { return t.IsActive() && !t.IsComplete(); });
}

void TimeController::TakeTimeOff(float timeToCut, float cutSpeed) {
    // Only a running game loses time: a stopped dial is not woken, and a zero whole time would
    // make an endless animation.
    if (!(count_.IsRunning() || PenaltyRuns()) || _overallTime <= 0 || cutSpeed <= 0) return;
    // The time is taken at once and the dial follows. With 30 of 60 s left, a cut of 6 at speed
    // 0.2 leaves 24 s; the share is 0.1, so the red tween goes from 0.5 to 0.4 in 0.1 / 0.2 = 0.5
    // s.
    _leftTime -= timeToCut;
    const float shown = TimeToArrowAngle();
    const float overall = _overallTime;
    StopCount();
    _updateRedFill = true;
    _updateWhiteFill = false;
    const float share = timeToCut / overall;
    // The end is held at 0, so a cut larger than the time left cannot drive the dial below empty.
    engine::Tween red = engine::Tweens::Virtual(shown, std::max(shown - share, 0.0f), share / cutSpeed,
                                                [this](float value) { SetArrowTime(value); })
                            .SetEase(engine::Ease::Linear)
                            .SetLink(this);
    _cutTimeTweens.push_back(red);
    red.OnComplete([this] {
        engine::Image* white = ImageOf(transform);
        const engine::Image* redFill = ImageOf(redTransform);
        if (!white) return;
        engine::Tween catchUp =
            engine::Tweens::FillAmount(white, redFill ? redFill->FillAmount() : white->FillAmount(), kWhiteCatchUpSeconds)
                .SetLink(this);
        _cutTimeTweens.push_back(catchUp);
        catchUp.OnComplete([this] {
            // The flags go back before Continue, whose redraws have to move the white fill again.
            _updateRedFill = false;
            _updateWhiteFill = true;
            // With the white fill caught up, the dial's face decides: any share left resumes the
            // count, none ends the game's time.
            if (TimeToArrowAngle() > 0)
                Continue();
            else
                RaiseTimeIsOver();
        });
    });
}

// ---- every frame ----

void TimeController::Update() {
    // Pressing E uses up the time left, so a running count leaves its loop when it next resumes
    // and raises the event.
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) _leftTime = 0;
}

}  // namespace game
