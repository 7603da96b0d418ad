#pragma once
// A service's published event: `Service::OnSomething += handler;` subscribes and `-=` unsubscribes.
// The event itself stays private to the service; subscribing may first make sure the service's
// agent exists, unsubscribing never creates anything.
#include "framework/services/safe_event.h"

namespace QLM {

template <class... Args>
class EventProperty {
public:
    using Event = SafeEvent<Args...>;
    using Handler = typename Event::Handler;
    using Getter = Event& (*)();
    using Hook = void (*)();

    constexpr EventProperty(Getter event, Hook before_subscribe = nullptr) : event_(event), before_(before_subscribe) {}

    const EventProperty& operator+=(const Handler& handler) const {
        if (before_) before_();
        event_() += handler;
        return *this;
    }
    const EventProperty& operator-=(const Handler& handler) const {
        event_() -= handler;
        return *this;
    }

private:
    Getter event_;
    Hook before_;
};

}  // namespace QLM
