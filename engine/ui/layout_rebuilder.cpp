/*
 * Keeps a list of enabled layout controllers and runs them all in one pass. For each axis, sizes
 * are collected from the deepest object up, then applied from the top down, so a parent knows its
 * children's needs before it divides its space. The list, the frame of the last pass and the
 * running flag live in one shared State.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/time.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

namespace {
struct State {
    std::vector<Ref<Behaviour>> controllers;
    int last_frame = -1;
    bool running = false;
};
State& S() {
    // Allocated once and not deleted, so controllers that unregister during program exit still
    // find it.
    static State* s = new State();
    return *s;
}

// Counts the ancestors: 0 for a root, 2 for a grandchild.
int Depth(const Behaviour* b) {
    int d = 0;
    for (Transform* t = b->GetTransform()->Parent(); t; t = t->Parent()) ++d;
    return d;
}

struct Entry {
    Behaviour* behaviour;
    int depth;
    bool group;
};
}  // namespace

void LayoutRebuilder::Register(Behaviour* controller) {
    auto& list = S().controllers;
    // Removing the controller before adding it keeps it in the list once, however often it
    // registers; entries whose object is gone are dropped along the way.
    std::erase_if(list, [controller](const Ref<Behaviour>& r) { return !r || r.Get() == controller; });
    list.emplace_back(controller);
}

void LayoutRebuilder::Unregister(Behaviour* controller) {
    std::erase_if(S().controllers, [controller](const Ref<Behaviour>& r) { return !r || r.Get() == controller; });
}

void LayoutRebuilder::RebuildAll() {
    auto& s = S();
    if (s.running) return;  // a controller's change of a rect does not start another pass
    s.running = true;
    s.last_frame = Time::FrameCount();
    // The pass works on its own list, so a callback that registers or unregisters a controller
    // does not disturb the loops; a newcomer waits for the next pass.
    std::vector<Entry> entries;
    for (auto& ref : s.controllers) {
        Behaviour* b = ref.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        entries.push_back({b, Depth(b), dynamic_cast<ILayoutGroup*>(b) != nullptr});
    }
    auto deepest_first = entries;
    // The stable sort keeps registration order among controllers of equal depth.
    std::stable_sort(deepest_first.begin(), deepest_first.end(), [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    // Parents first; on one object its own size before its children's places.
    auto parents_first = entries;
    std::stable_sort(parents_first.begin(), parents_first.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : (!a.group && b.group);
    });
    // Both phases finish for the width before the height starts, so a height calculation can use
    // the final width.
    for (int axis = 0; axis < 2; ++axis) {
        for (const Entry& e : deepest_first)
            if (auto* element = dynamic_cast<ILayoutElement*>(e.behaviour))
                Lifecycle::Call([&] { axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical(); });
        for (const Entry& e : parents_first)
            if (auto* controller = dynamic_cast<ILayoutController*>(e.behaviour))
                Lifecycle::Call([&] { axis == 0 ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical(); });
    }
    s.running = false;
}

// Any earlier pass in this frame counts, so changes made after it are not picked up here.
void LayoutRebuilder::EnsureRebuiltThisFrame() {
    if (S().last_frame != Time::FrameCount()) RebuildAll();
}

// Called from inside a running pass, this returns without doing anything.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform*) { RebuildAll(); }

}  // namespace engine
