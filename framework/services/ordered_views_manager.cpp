#include "framework/services/ordered_views_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/debug.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

using Told = std::vector<std::pair<IOrderedView*, bool>>;

struct Stack {
    std::vector<OrderedViewsManager::ViewNode> nodes;  // bottom first
    bool global_visible = true;
    unsigned version = 0;  // changes with every insertion and deletion
    // What the running refresh, and any refresh inside it, last told each view.
    Told* told = nullptr;
};

Stack& S() {
    static Stack stack;
    return stack;
}

bool IsDead(const OrderedViewsManager::ViewNode& node) { return node.owner && !engine::Object::Resolve(node.owner); }

int IndexOf(IOrderedView* view) {
    auto& nodes = S().nodes;
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i)
        if (nodes[static_cast<size_t>(i)].value == view) return i;
    return -1;
}

void DeleteNode(int index, bool refresh) {
    auto& s = S();
    bool was_top = index == static_cast<int>(s.nodes.size()) - 1;
    s.nodes.erase(s.nodes.begin() + index);
    ++s.version;
    if (was_top && refresh && !s.nodes.empty()) OrderedViewsManager::Refresh(true);
}

// Views whose objects are gone (their addresses may already belong to new views) leave without a
// call; true when the top was among them.
bool PurgeDead() {
    auto& s = S();
    bool top_gone = false;
    for (int i = static_cast<int>(s.nodes.size()) - 1; i >= 0; --i) {
        if (!IsDead(s.nodes[static_cast<size_t>(i)])) continue;
        top_gone |= i == static_cast<int>(s.nodes.size()) - 1;
        s.nodes.erase(s.nodes.begin() + i);
        ++s.version;
    }
    return top_gone;
}

void DropDead() {
    if (PurgeDead() && !S().nodes.empty()) OrderedViewsManager::Refresh(true);
}

bool AlreadyTold(IOrderedView* view, bool visible) {
    const Told* told = S().told;
    return told && std::find(told->begin(), told->end(), std::pair{view, visible}) != told->end();
}

// Tells one view; false when it threw (its entry is then deleted).
bool Tell(OrderedViewsManager::ViewNode node, bool visible) {  // a copy: the call may change the stack
    auto& s = S();
    if (s.told) {
        std::erase_if(*s.told, [&](const auto& entry) { return entry.first == node.value; });
        s.told->emplace_back(node.value, visible);
    }
    bool ok = Utils::TryCall("Ordered View", [&] { node.value->OnVisibilityChanged(visible); });
    if (!ok) {
        int index = IndexOf(node.value);
        if (index >= 0) DeleteNode(index, true);
    }
    return ok;
}

// The lowest index a walk reaches: the bottom, or in the simple form while views may show, the
// bottom of the group right below the top one.
size_t ReachFloor(bool simple) {
    const auto& s = S();
    size_t i = s.nodes.size();
    if (!simple || !s.global_visible) return 0;
    int groups = 0;
    int group_order = 0;
    for (; i > 0; --i) {
        const int order = s.nodes[i - 1].order;
        if (groups == 0 || order != group_order) {
            if (++groups > 2) break;
            group_order = order;
        }
    }
    return i;
}

// One walk from the top down over the reach of the stack as it is now and over the views `due`,
// those the refresh reached when it began; true when a view changed the stack while it was told.
bool Walk(bool simple, const std::vector<IOrderedView*>& due) {
    auto& s = S();
    PurgeDead();
    if (s.nodes.empty()) return false;
    const int top_order = s.nodes.back().order;
    const size_t floor = ReachFloor(simple);
    for (size_t i = s.nodes.size(); i-- > 0;) {
        OrderedViewsManager::ViewNode node = s.nodes[i];
        if (i < floor && std::find(due.begin(), due.end(), node.value) == due.end()) continue;
        const bool visible = s.global_visible && node.order == top_order;
        if (AlreadyTold(node.value, visible)) continue;
        const unsigned before = s.version;
        // A view that throws ends the refresh; deleting it refreshed the stack already.
        if (!Tell(node, visible)) return false;
        if (s.version != before) return true;
    }
    return false;
}

}  // namespace

void OrderedViewsManager::AddView(IOrderedView* view, int order) {
    if (!view) {
        engine::Debug::LogError("Ordered Views: You trying add is NULL");
        return;
    }
    DropDead();
    auto& s = S();
    engine::ObjectId owner;
    if (auto* obj = dynamic_cast<engine::Object*>(view)) owner = obj->Id();
    if (s.nodes.empty()) {
        s.nodes.push_back({order == 0 || order == -1 ? 1 : order, view, owner});
        ++s.version;
        Refresh(false);
        return;
    }
    const int top_order = s.nodes.back().order;
    const int effective = order == -1 ? 1 : order == 0 ? top_order + 1 : order;
    int found = -1;
    int below = -1;  // the first entry from the top whose order is not above the effective one
    for (int i = static_cast<int>(s.nodes.size()) - 1; i >= 0; --i) {
        const ViewNode& node = s.nodes[static_cast<size_t>(i)];
        if (found < 0 && node.value == view) found = i;
        if (below < 0 && node.order <= effective) below = i;
    }
    if (found >= 0) {
        int current = s.nodes[static_cast<size_t>(found)].order;
        if (current == effective || (order == 0 && current == top_order)) return;
        DeleteNode(found, true);
        AddView(view, order);
        return;
    }
    const int at = below + 1;
    s.nodes.insert(s.nodes.begin() + at, {effective, view, owner});
    ++s.version;
    if (at == static_cast<int>(s.nodes.size()) - 1) {
        Refresh(true);
        return;
    }
    engine::Debug::Log("Ordered Views: You added new View with low order and call hide. Your order: " +
                       std::to_string(effective) + " < top order: " + std::to_string(s.nodes.back().order));
    Tell(s.nodes[static_cast<size_t>(at)], false);
}

void OrderedViewsManager::RemoveView(IOrderedView* view) {
    if (!view) {
        engine::Debug::LogError("Ordered Views: You trying remove is NULL view");
        return;
    }
    DropDead();
    int index = IndexOf(view);
    if (index >= 0) DeleteNode(index, true);
}

void OrderedViewsManager::SetVisibility(bool visible) {
    auto& s = S();
    if (visible == s.global_visible) return;
    s.global_visible = visible;
    Refresh(false);
}

void OrderedViewsManager::Refresh(bool simple) {
    // A view told its visibility may add or remove views. The walk then starts again over the
    // stack as it is now, passing the views already told the same, so no view below the top
    // group is left visible and none hears the same twice.
    auto& s = S();
    PurgeDead();
    std::vector<IOrderedView*> due;
    for (size_t i = ReachFloor(simple); i < s.nodes.size(); ++i) due.push_back(s.nodes[i].value);
    Told told;
    const bool outermost = !s.told;
    if (outermost) s.told = &told;
    while (Walk(simple, due)) {
    }
    if (outermost) s.told = nullptr;
}

const OrderedViewsManager::ViewNode* OrderedViewsManager::First() {
    auto& nodes = S().nodes;
    return nodes.empty() ? nullptr : &nodes.front();
}

const OrderedViewsManager::ViewNode* OrderedViewsManager::Top() {
    auto& nodes = S().nodes;
    return nodes.empty() ? nullptr : &nodes.back();
}

const std::vector<OrderedViewsManager::ViewNode>& OrderedViewsManager::Nodes() { return S().nodes; }

bool OrderedViewsManager::GlobalVisible() { return S().global_visible; }

void OrderedViewsManager::Reset() {
    auto& s = S();
    s.nodes.clear();
    s.global_visible = true;
    ++s.version;
}

}  // namespace QLM
