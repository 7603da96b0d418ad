#pragma once
// A clip of the animator: a name, a length, whether it loops, and events that call a method by
// name on the animated object's components when playback passes their time.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/reflect.h"

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds from the clip's start
    std::string functionName;  // a method registered with FieldVisitor::Method
    // The one argument the method gets, when it takes one.
    MethodArg parameter;
};

class AnimationClip : public Object {
public:
    AnimationClip() = default;
    AnimationClip(const std::string& name, float length, bool loop);

    float Length() const { return length_; }
    void SetLength(float length) { length_ = length < 0 ? 0 : length; }
    bool IsLooping() const { return loop_; }
    void SetLooping(bool loop) { loop_ = loop; }

    // In time order (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& Events() const { return events_; }
    void AddEvent(AnimationEvent e);
    // The event times, parallel to Events(), for the playback window.
    const std::vector<float>& EventTimes() const { return event_times_; }

private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
    std::vector<float> event_times_;
};

}  // namespace engine
