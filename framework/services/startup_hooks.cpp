/*
 * Keeps the start-up hooks of all phases in one static list sorted by order, and runs those of one
 * phase on request. Run passes each hook's name to AwakeStatic before calling the hook.
 */
#include "framework/services/startup_hooks.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/debug.h"
#include "framework/services/awake_static.h"

namespace QLM {

namespace {

struct Hook {
    engine::LoadPhase phase;
    int order;
    std::string name;
    std::function<void()> fn;
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

void StartupHooks::Add(engine::LoadPhase phase, int order, const std::string& name, std::function<void()> hook) {
    auto& hooks = Hooks();
    Hook h{phase, order, name, std::move(hook)};
    // Inserts behind hooks of equal order, so those run in the order they were added: with orders
    // 0, 10 and 20 listed, another 10 lands between 10 and 20.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), h, [](const Hook& a, const Hook& b) { return a.order < b.order; });
    hooks.insert(at, std::move(h));
}

void StartupHooks::Remove(const std::string& name) {
    std::erase_if(Hooks(), [&](const Hook& h) { return h.name == name; });
}

void StartupHooks::Run(engine::LoadPhase phase) {
    auto hooks = Hooks();  // a hook may add hooks; they wait for the next launch
    for (const Hook& h : hooks) {
        if (h.phase != phase || !h.fn) continue;
        // One guard per hook: if Done throws, that hook's function is skipped, and the later hooks
        // still run.
        try {
            AwakeStatic::Done(h.name);
            h.fn();
        } catch (const std::exception& e) {
            // A closed gate shows here as "by QLM Settings.", without a trace.
            engine::Debug::LogException(e);
        } catch (...) {
            engine::Debug::Write(engine::LogType::Exception, "Unknown exception in start-up hook " + h.name);
        }
    }
}

}  // namespace QLM
