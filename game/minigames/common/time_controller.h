#pragma once
// The clock dial of the field finder games and the ghost hunt: a white fill that grows as the
// time passes, a hand that turns back towards zero and a red fill that runs ahead of the white one
// while a penalty takes seconds off. Made from "Game/Prefabs/Canvas_Timer" on first use and kept
// across scene loads; each game activates it when its scene is made and deactivates it when the
// scene goes. Key E ends the time at once (a developer shortcut).
//
// Nothing of a game outlives it on the dial: deactivating stops the count and every penalty, and
// a penalty only counts while the dial counts or animates one.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/data/reflect.h"
#include "engine/tween/tween.h"
#include "game/data/multicast_event.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class TimeController : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Game/Prefabs/Canvas_Timer";
    static constexpr const char* kObjectName = "TimeController";

    void Reflect(engine::FieldVisitor& f) override;
    void Update() override;

    // --- the singleton ---
    // The live dial; made from the template when there is none (null when the template is missing).
    static TimeController* Instance();
    static bool IsExist();

    // --- showing ---
    // The dial full (or at the time left when continuing), active, parked at the position.
    void ActivateTimer(const engine::Vector3& startTimerPosition, bool continueTimer);
    // Stops the count and every penalty; inactive, both fills empty, the hand at 0°.
    void DeactivateTimer();
    void ShowTimer(const engine::Vector3& endTimerPosition, float activatingTime);
    void HideTimer(const engine::Vector3& startTimerPosition, float activatingTime);

    // --- counting ---
    void StartCount(int seconds);
    // Counts on from the time left (after a penalty).
    void Continue();
    // Stops the count and kills the penalty tweens still playing.
    void StopCount();
    // Takes the seconds off and animates the cut; nothing unless the dial counts or animates one.
    void TakeTimeOff(float timeToCut, float cutSpeed);
    void SetArrowTime(float value) { SetTimeToArrowAngle(value); }
    bool IsCounting() const { return count_.IsRunning(); }

    // Raised when the time is used up.
    MulticastEvent<> TimeIsOverEvent;

    float LeftTime() const { return _leftTime; }
    void SetLeftTime(float value) { _leftTime = value; }
    float StartTime() const { return _startTime; }
    float EndTime() const { return _endTime; }
    float OverallTime() const { return _overallTime; }
    // The fraction of the time left the dial shows: 1 − the white fill.
    float TimeToArrowAngle() const;
    void SetTimeToArrowAngle(float value);

    // Template references.
    engine::Ref<engine::RectTransform> transform;     // the white fill image
    engine::Ref<engine::RectTransform> redTransform;  // the red fill image
    engine::Ref<engine::Transform> arrow;             // the hand
    engine::Ref<engine::RectTransform> _mainObject;   // the root that slides

private:
    engine::Routine CountRoutine(int seconds);
    engine::Routine ContinueRoutine();
    void RaiseTimeIsOver();
    bool PenaltyRuns() const;
    void SetFills(float white, float red);

    static inline engine::Ref<TimeController> _instance;

    engine::Coroutine count_;
    float _leftTime = 0;
    float _startTime = 0;
    float _endTime = 0;
    float _overallTime = 0;
    bool _updateRedFill = false;
    bool _updateWhiteFill = true;
    std::vector<engine::Tween> _cutTimeTweens;
};

}  // namespace game
