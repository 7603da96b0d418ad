#pragma once
// A stack of views ordered by a number, of which only the views of the highest number are visible;
// every view is hidden while the global switch is off (a fullscreen ad is up). Within one order the
// view added last lies higher.
//
// A view that is an engine object and is gone is dropped without a call.
#include <vector>

#include "engine/core/object.h"
#include "framework/services/i_ordered_view.h"

namespace QLM {

class OrderedViewsManager {
public:
    struct ViewNode {
        int order;
        IOrderedView* value;
        engine::ObjectId owner;  // the view as an engine object, when it is one
    };

    // Order 0 means one above the top order, -1 means 1; a view already in the stack is moved when
    // its order changes.
    static void AddView(IOrderedView* view, int order);
    // Removes the topmost entry of the view; an absent view changes nothing.
    static void RemoveView(IOrderedView* view);
    // Off hides every view; on shows the top group again.
    static void SetVisibility(bool visible);
    // Tells the views their visibility from the top down; the simple form tells only the top group
    // and the group right below it. A view that adds or removes views while it is told does not cut
    // the refresh short.
    static void Refresh(bool simple);

    // The bottom entry, or null. Valid until the stack changes.
    static const ViewNode* First();
    static const ViewNode* Top();
    // Bottom to top.
    static const std::vector<ViewNode>& Nodes();
    static bool GlobalVisible();
    // An empty stack, visible, without telling any view (between tests).
    static void Reset();
};

}  // namespace QLM
