/*
 * Checks named events and passes them to the subscribed sinks, keeping the sinks, the scene
 * listener and the started flag in one shared State. Both Log and a subscription start the hub
 * through EnsureInit, which hooks scene changes and leaves the start event to the next frame, so
 * sinks added in the meantime still receive it. Scene changes come back as screen events through
 * the same Log.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/enum_info.h"
#include "engine/platform/application.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "services/analytics/analytics_events.h"

namespace QLM {

namespace {

struct State {
    bool initialized = false;
    int scene_hook = 0;
    std::vector<AnalyticsManager::EventHandler> sinks;
};

State& S() {
    // Built on first use, so an early caller does not depend on the order in which static objects
    // are initialized.
    static State state;
    return state;
}

template <class T>
std::string NumberText(T value) {
    // The longest shortest-form double takes 24 characters, so 64 are enough for each number type
    // and the error code needs no check.
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const std::string& s) const { return s; }
    template <class T>
    std::string operator()(T number) const {
        return NumberText(number);
    }
};

}  // namespace

std::string AnalyticsValueText(const AnalyticsValue& value) { return std::visit(ValueText{}, value); }

void AnalyticsManager::EnsureInit() {
    State& s = S();
    if (s.initialized) return;
    // Set before the registrations, so a call that came back into the hub from them would not
    // register twice.
    s.initialized = true;
    s.scene_hook = engine::SceneManager::AddActiveSceneChanged(&AnalyticsManager::OnActiveSceneChanged);
    NextFrameCall::Add(NextFrameCall::Callback(&AnalyticsManager::LogStartApplication));
}

void AnalyticsManager::Reset() {
    State& s = S();
    // Zero means that no listener was added, as in a hub that never started.
    if (s.scene_hook) engine::SceneManager::RemoveListener(s.scene_hook);
    s = State{};
    game_mode = 0;
    OnScreenViewLog = nullptr;
}

const AnalyticsManager::LogEvent& AnalyticsManager::LogEvent::operator+=(const EventHandler& handler) const {
    EnsureInit();
    if (!handler.IsEmpty()) S().sinks.push_back(handler);
    return *this;
}

const AnalyticsManager::LogEvent& AnalyticsManager::LogEvent::operator-=(const EventHandler& handler) const {
    auto& sinks = S().sinks;
    // The last one, as a multicast event removes it.
    auto it = std::find(sinks.rbegin(), sinks.rend(), handler);
    // A reverse iterator's base lies one past its element, hence the step: with sinks A, B, A,
    // removing A erases index 2 and leaves A, B.
    if (it != sinks.rend()) sinks.erase(std::next(it).base());
    return *this;
}

void AnalyticsManager::Log(const std::string& event_name, const OptionalFields& fields) {
    EnsureInit();
    if (event_name.empty() || Utils::CodePointCount(event_name) > kNameLimit) {
        engine::Debug::LogError(std::string(log_tag) + "Invalid parameter name: Param names can be 1.." +
                                std::to_string(kNameLimit) + " characters long!");
        return;
    }
    // Comes after the name check, so a bad name is reported on desktop platforms too.
    if (!engine::Application::IsMobilePlatform()) return;
    // A copy: a sink may subscribe or leave while it is told.
    auto sinks = S().sinks;
    // One guard surrounds the whole loop: a sink that throws ends the delivery of this event to
    // the sinks after it.
    Utils::TryCall(log_tag, [&] {
        for (const EventHandler& sink : sinks) sink(event_name, fields);
    });
}

void AnalyticsManager::LogStartApplication() { Log(engine::EnumName(AnalyticsEvents::StartApplication)); }

void AnalyticsManager::OnActiveSceneChanged(engine::Scene* /*current*/, engine::Scene* next) {
    std::string name = next ? next->Name() : std::string();
    if (name == "None") return;
    // The suffix is added before the handler sees the name: "Map" in game mode 2 arrives as
    // "Map_2". A handler that empties the name suppresses the event.
    if (game_mode > 0) name += "_" + std::to_string(game_mode);
    if (OnScreenViewLog) Utils::TryCall("AnalyticsManager OnScreenViewLog", [&] { OnScreenViewLog(name, next); });
    if (!name.empty()) Log(engine::EnumName(AnalyticsEvents::LogScreen), AnalyticsFields{{"message", name}});
}

bool AnalyticsManager::validateParam(const std::string& param) {
    if (param.find_first_of(" :.") == std::string::npos) return true;
    engine::Debug::LogError(std::string(log_tag) +
                            "Invalid parameter name: Param names may only contain alphanumeric characters and "
                            "underscores '_', and must start with an alphabetic character.\nName: " +
                            param);
    return false;
}

std::string AnalyticsManager::ConvertFieldsToString(const OptionalFields& fields) {
    std::string out;
    if (!fields) return out;
    for (const auto& [key, value] : *fields) {
        // The separator depends on what is already written: a = 1 and b = true give "a:1;b:True".
        if (!out.empty()) out += ";";
        out += key + ":" + AnalyticsValueText(value);
    }
    return out;
}

}  // namespace QLM
