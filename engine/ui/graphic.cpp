/*
 * Combines a graphic's own colour with the tint and group alpha for drawing, and decides whether a
 * pointer hit survives the canvas groups and filters above it. Raycast climbs from the graphic to
 * the root, and one refusal on the way ends it.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Reflect(FieldVisitor& f) {
    f("color", color_);
    f("raycastTarget", raycast_target_);
    f("raycastPadding", raycast_padding_);
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool use_alpha) {
    // Without use_alpha the tint keeps its present alpha, so a colour change does not undo an
    // earlier alpha fade.
    renderer_color_ = use_alpha ? target : Color(target.r, target.g, target.b, renderer_color_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { renderer_color_.a = alpha; }

Color Graphic::DrawColor() const {
    Color c = color_ * renderer_color_;
    c.a *= CanvasGroup::GroupAlpha(GetGameObject());
    return c;
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::FindFor(GetGameObject()); }

bool Graphic::Raycast(Vector2 screen_point) const {
    bool parent_groups_ignored = false;
    for (Transform* t = GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (auto& c : t->GetGameObject()->Components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->Enabled()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(b); canvas && canvas->OverrideSorting()) stop = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(b)) {
                // Once a group ignores its parents, groups found later no longer count, but other
                // filters further up are still asked.
                if (parent_groups_ignored) continue;
                if (!group->BlocksRaycasts()) return false;
                if (group->IgnoreParentGroups()) parent_groups_ignored = true;
                continue;
            }
            if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(b); filter && !filter->IsRaycastLocationValid(screen_point))
                return false;
        }
        // Checked after the whole component loop, so filters on the canvas's own object still
        // apply.
        if (stop) return true;
    }
    return true;
}

}  // namespace engine
