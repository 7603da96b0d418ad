#pragma once
// Internal: the component that keeps a window built in code alive exactly as long as the canvas
// object it lies on; the window's routines run on it and its listeners die with it.
#include <memory>

#include "engine/core/behaviour.h"

namespace QLM {

template <class Window>
class WindowHost : public engine::Behaviour {
public:
    // Lets go of everything the window subscribed while the objects still live.
    void OnDestroy() override {
        if (window) window->OnHostDestroyed();
    }

    std::unique_ptr<Window> window;
};

}  // namespace QLM
