/*
 * Keeps a process-wide list of locator functions under numeric ids and asks them, from the last
 * added to the first, where an object is on the screen.
 */
#include "engine/input/pointer_targets.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
struct State {
    std::vector<std::pair<int, PointerTargets::Locator>> locators;
    int next = 1;
};
State& S() {
    static auto* s = new State();
    return *s;
}
}  // namespace

int PointerTargets::AddLocator(Locator locator) {
    S().locators.emplace_back(S().next, std::move(locator));
    return S().next++;
}

void PointerTargets::RemoveLocator(int id) {
    std::erase_if(S().locators, [id](const auto& l) { return l.first == id; });
}

std::optional<Vector2> PointerTargets::ScreenPointOf(GameObject* go) {
    if (!go) return std::nullopt;
    // The loop runs over a copy, so a locator may add or remove locators while it is being asked.
    auto locators = S().locators;
    for (auto it = locators.rbegin(); it != locators.rend(); ++it)
        if (auto p = it->second(go)) return p;
    return std::nullopt;
}

}  // namespace engine
