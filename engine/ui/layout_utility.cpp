/*
 * Answers how large an object wants to be by asking every active layout element on it. The three
 * public getters choose which value to read for the axis, and Property settles which element's
 * answer counts. An object without an answer gets 0.
 */
#include "engine/ui/layout_utility.h"

#include <climits>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// The priority to beat rises only when an element gives a value, so a high-priority element that
// returns -1 does not block the others. With priority 1 giving -1 and two elements of priority 0
// giving 80 and 120, the result is 120. A null rect gives the fallback.
template <class F>
float Property(const RectTransform* rect, F&& read, float fallback) {
    if (!rect) return fallback;
    float best = fallback;
    int best_priority = INT_MIN;
    for (auto& c : rect->GetGameObject()->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        // Disabled or inactive behaviours are passed over; an element that is not a Behaviour has
        // no such state and always takes part.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        int priority = e->LayoutPriority();
        if (priority < best_priority) continue;
        float v = read(*e);
        if (v < 0) continue;
        if (priority > best_priority) {
            best_priority = priority;
            best = v;
        } else if (v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two values may come from different elements, so they can conflict: a minimum of 50 and a
    // preferred size of 30 give 50.
    return preferred > GetMinSize(rect, axis) ? preferred : GetMinSize(rect, axis);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace engine
