#pragma once
// A resource that must be ready before the next scene opens. Loadables wait in the switcher's
// queue; a transition preloads the pending ones while the screen is dark.
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace QLM {

class ILoadable {
public:
    virtual ~ILoadable() = default;
    // The key under which the loadable can be taken out of the queue.
    virtual std::string identifier() const = 0;
    // Ready; done loadables are never queued. A disposed loadable counts as done.
    virtual bool isDone() const = 0;
    // 0 to 1.
    virtual float progress() const = 0;
    // Loaded and total size as text; empty when the size is not given.
    virtual std::string GetProgressBytesString() = 0;
    // Its loading routine, run by the preload; null when it has none.
    virtual std::shared_ptr<engine::Enumerator> GetEnumerator() = 0;
    // Gives the load up.
    virtual void Dispose() = 0;
};

}  // namespace QLM
