#include "framework/services/ordered_views_manager.h"

#include <string>

#include "engine/core/debug.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

struct Stack {
    std::vector<OrderedViewsManager::ViewNode> nodes;  // bottom first
    bool global_visible = true;
    unsigned version = 0;  // changes with every insertion and deletion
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

// Tells one view; false when it threw (its entry is then deleted) or changed the stack meanwhile.
bool Tell(OrderedViewsManager::ViewNode node, bool visible) {  // a copy: the call may change the stack
    auto& s = S();
    unsigned before = s.version;
    bool ok = Utils::TryCall("Ordered View", [&] { node.value->OnVisibilityChanged(visible); });
    if (!ok) {
        int index = IndexOf(node.value);
        if (index >= 0) DeleteNode(index, true);
        return false;
    }
    return s.version == before;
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
    auto& s = S();
    PurgeDead();
    if (s.nodes.empty()) return;
    const int top_order = s.nodes.back().order;
    int group_order = top_order;
    int groups = 1;
    for (int i = static_cast<int>(s.nodes.size()) - 1; i >= 0; --i) {
        ViewNode node = s.nodes[static_cast<size_t>(i)];
        if (node.order != group_order) {
            group_order = node.order;
            ++groups;
        }
        if (simple && s.global_visible && groups > 2) break;
        // A view that throws or changes the stack ends this walk; the change refreshes itself.
        if (!Tell(node, s.global_visible && node.order == top_order)) return;
    }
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
