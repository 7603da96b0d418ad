/*
 * Delivers log messages to registered sinks and hooks, kept in one state shared by the whole
 * process. The logging calls all end in Write, which builds one entry and hands it to the sinks in
 * the order they were added, then to the hooks. A message logged from inside a hook still reaches
 * the sinks, but starts no second round of hooks.
 */
#include "engine/core/debug.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/exception.h"

namespace engine {

namespace {
struct LogState {
    std::vector<LogSink*> sinks;
    std::vector<std::pair<int, Debug::MessageHook>> hooks;
    int next_hook = 1;
    // True while Write is running the hooks.
    bool writing = false;
};
LogState& State() {
    // Built on first use, so logging during another file's static initialisation finds it ready.
    static LogState state;
    return state;
}
}  // namespace

bool CaptureSink::Contains(const std::string& text) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool CaptureSink::Contains(LogType type, const std::string& text) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.type == type && e.message.find(text) != std::string::npos;
    });
}

int CaptureSink::Count(LogType type) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.type == type; }));
}

void StderrSink::Write(const LogEntry& entry) {
    // Indexed by the numeric value of LogType, so the order must follow the enum: Warning is 1 and
    // prints as W.
    static const char* kinds[] = {"I", "W", "E", "X"};
    std::fprintf(stderr, "[%s] %s\n", kinds[static_cast<int>(entry.type)], entry.message.c_str());
}

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& e) {
    Write(LogType::Exception, ExceptionTypeName(e) + ": " + e.what(), ExceptionStackTrace(e));
}

void Debug::Write(LogType type, const std::string& message, const std::string& context) {
    auto& s = State();
    LogEntry entry{type, message, context};
    // Copies: a sink or hook may add or remove sinks while it writes.
    auto sinks = s.sinks;
    for (auto* sink : sinks) sink->Write(entry);
    if (s.writing) return;  // a hook that logs does not re-enter the hooks
    s.writing = true;
    auto hooks = s.hooks;
    for (auto& [id, hook] : hooks) {
        // An exception from one hook is dropped here, so the remaining hooks still run and the
        // writing flag is still reset afterwards.
        try {
            hook(entry);
        } catch (...) {
        }
    }
    s.writing = false;
}

void Debug::AddSink(LogSink* sink) {
    auto& sinks = State().sinks;
    // Adding a sink twice has no effect; a second copy would receive each message twice.
    if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void Debug::RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::ClearSinks() { State().sinks.clear(); }

int Debug::AddMessageHook(MessageHook hook) {
    auto& s = State();
    // Ids start at 1 and count up without reuse, so removing an id that is already gone cannot hit
    // a later hook.
    s.hooks.emplace_back(s.next_hook, std::move(hook));
    return s.next_hook++;
}

void Debug::RemoveMessageHook(int id) {
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](auto& h) { return h.first == id; }), hooks.end());
}

}  // namespace engine
