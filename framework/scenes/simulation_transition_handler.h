#pragma once
// A fade out and in without a scene change, optionally with an ad while the screen is dark: the
// transition then waits until the ad reports itself hidden.
#include "framework/scenes/transition_handler.h"

namespace QLM {

class SimulationTransitionHandler : public TransitionHandler {
public:
    using Callback = engine::Action<>;
    SimulationTransitionHandler(Callback screen_changed, Callback show_ads, float duration);

    Callback show_ads;        // the ad shown while the screen is dark, or none
    Callback screen_changed;  // called once the fade back has started, or none

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

private:
    void ScreenGotObscured();
};

}  // namespace QLM
