#pragma once
// A transition that first replaces the current scene by the empty scene "None" and consults the
// offers there; while an ad shows, the overlay is clear so that the empty scene is what shows.
#include <string>

#include "framework/scenes/transition_handler.h"

namespace QLM {

class TransitionViaEmpty : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

    std::string current_scene;  // the scene being left

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

private:
    void SceneFaded();
    engine::Routine UnloadCurrent();
};

}  // namespace QLM
