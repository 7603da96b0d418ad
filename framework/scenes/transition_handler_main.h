#pragma once
// The default transition of every SwitchToScene: fade to opaque, offers, preload, load the target
// (the first scene when the target is missing), fade back.
#include "framework/scenes/transition_handler.h"

namespace QLM {

class TransitionHandlerMain : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

private:
    // The fade has covered the screen.
    void ChangeScene();
};

}  // namespace QLM
