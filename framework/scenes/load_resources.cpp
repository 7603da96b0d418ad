/*
 * Walks the switcher's queue of loadables as an engine enumerator, one loadable at a time. Each
 * MoveNext scans for the first pending entry and yields a nested Handle routine for it; a scan
 * that finds none waits one frame, and the next call clears the queue and ends. Handle runs the
 * loadable's own routine in a RoutineStack, whose callbacks feed the progress event and the
 * service message.
 */
#include "framework/scenes/load_resources.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "framework/scenes/routine_stack.h"
#include "framework/scenes/scene_links.h"
#include "framework/services/utils.h"
#include "framework/ui/service_message.h"

namespace QLM {

namespace {

// The leading space separates the text from the byte count put in front of it.
constexpr const char* kMessageRussian = " Пожалуйста, подождите, скачивается обновление.";
constexpr const char* kMessageOther = " Please wait, the update is downloading.";

std::string LoadablePrefix() { return std::string(SceneLoaderBase::logTag) + "Loadable"; }

}  // namespace

SceneLoaderBase::LoadResources::LoadResources()
    : loading_message(SceneLinks::CurrentLanguage() == Language::Russian ? kMessageRussian : kMessageOther) {
    LogMessage("Load resources for scene count: " + std::to_string(Loadables().size()));
}

bool SceneLoaderBase::LoadResources::MoveNext() {
    if (!continueLoad) {
        HandleMessage({});
        ClearLoadables();
        LogMessage("Load resources for scene done!");
        return false;
    }
    // Stays false unless this scan finds a pending entry. Scanning from the start each time also
    // picks up entries queued while the last one was loading.
    continueLoad = false;
    const auto& queue = Loadables();
    const float count = static_cast<float>(queue.size());
    int index = 0;
    for (const LoadablePtr& entry : queue) {
        bool pending = entry && !entry->isDone() && std::find(handled_.begin(), handled_.end(), entry) == handled_.end();
        if (pending) {
            continueLoad = true;
            // With four entries and the third pending, index is 2 and done_percent is 0.5.
            done_percent = static_cast<float>(index) / count;
            handled_.push_back(entry);
            current_ = engine::Nested(std::make_shared<engine::Routine>(Handle(entry)));
            // Returning here keeps no iterator into the queue while the nested routine runs and
            // the queue may change.
            return true;
        }
        ++index;
    }
    current_ = engine::NextFrame();
    return true;
}

engine::Routine SceneLoaderBase::LoadResources::Handle(LoadablePtr loadable) {
    LogMessage("Load resources for scene: " + loadable->identifier());
    std::shared_ptr<engine::Enumerator> routine;
    // routine stays null when the loadable has none or GetEnumerator throws; only the end-of-frame
    // wait is left then.
    Utils::TryCall(LoadablePrefix(), [&] { routine = loadable->GetEnumerator(); });
    if (routine) {
        auto stack = std::make_shared<RoutineStack>(routine, RoutineStack::OnError::DropLevel,
                                                    [](const std::exception& e) { Utils::LogException(e, LoadablePrefix()); });
        // The raw pointer is valid as long as the stack is awaited, because the loadable parameter
        // lives in this coroutine's frame.
        stack->after_advance = [this, raw = loadable.get()] { ReportProgress(*raw); };
        stack->on_resume = [this, raw = loadable.get()] { HandleMessage(raw->GetProgressBytesString()); };
        co_await stack;
    }
    co_await engine::EndOfFrame();
}

void SceneLoaderBase::LoadResources::ReportProgress(const ILoadable& loadable) {
    // At least 1, so an emptied queue cannot cause a division by zero. With four entries,
    // done_percent 0.5 and progress 0.4, the target is 0.6.
    const float count = std::max<float>(1, static_cast<float>(Loadables().size()));
    const float target = done_percent + loadable.progress() / count;
    // Moves by at most the frame's delta time, so the reported value glides and needs at least a
    // second to go from 0 to 1.
    load_percent = engine::Mathf::MoveTowards(load_percent, target, engine::Time::DeltaTime());
    ChangeLoadProgress(load_percent);
}

void SceneLoaderBase::LoadResources::HandleMessage(const std::string& text) {
    if (text.empty()) {
        if (service_mes) {
            service_mes = nullptr;
            ServiceMessage::Hide(0);
        }
        return;
    }
    if (!service_mes) {
        service_mes = ServiceMessage::Show(loading_message, 0);
        service_mes->SetPosition(ServiceMessage::kLowerCenter)->SetAlligment(ServiceMessage::kUpperRight);
    }
    service_mes->SetMessage(text + loading_message);
}

}  // namespace QLM
