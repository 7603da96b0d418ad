#pragma once
// The preload a transition waits for: runs the queued loadables that are not done one after the
// other while the screen is dark, reports their progress through the switcher's load-progress
// event and shows the byte count of a loadable that knows its size in a service message. The
// queue is emptied when it ends.
//
// Each loadable is handled at most once per preload, so one that never becomes done (its
// routine failed, or it has none) cannot hold the transition.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/scenes/scene_loader_base.h"

namespace QLM {

class ServiceMessage;

class SceneLoaderBase::LoadResources : public engine::Enumerator {
public:
    LoadResources();
    bool MoveNext() override;
    engine::Yield Current() const override { return current_; }

    bool continueLoad = true;
    float done_percent = 0;  // the share of the queue already passed
    float load_percent = 0;  // the progress value last reported
    std::string loading_message;
    ServiceMessage* service_mes = nullptr;

private:
    engine::Routine Handle(LoadablePtr loadable);
    void ReportProgress(const ILoadable& loadable);
    void HandleMessage(const std::string& text);

    engine::Yield current_;
    std::vector<LoadablePtr> handled_;
};

}  // namespace QLM
