/*
 * Answers what the canvas groups around an object add up to, by walking from the object to the top
 * of the tree on request. Nothing is cached, so changes to alpha and raycast blocking need no
 * notice, while enabling, disabling and the other two setters tell the selectables below.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/data/reflect.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {
// Walks the enabled groups from the object up, until one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (auto* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            f(*g);
            // The flag takes effect after the whole object is done, so other enabled groups on the
            // same object still count, whatever their order.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::Reflect(FieldVisitor& f) {
    f("alpha", alpha_);
    f("interactable", interactable_);
    f("blocksRaycasts", blocks_raycasts_);
    f("ignoreParentGroups", ignore_parent_groups_);
}

void CanvasGroup::OnEnable() { NotifyChange(); }
void CanvasGroup::OnDisable() { NotifyChange(); }

void CanvasGroup::SetInteractable(bool on) {
    // An unchanged value skips the search through the subtree.
    if (interactable_ == on) return;
    interactable_ = on;
    NotifyChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (ignore_parent_groups_ == on) return;
    ignore_parent_groups_ = on;
    NotifyChange();
}

void CanvasGroup::NotifyChange() {
    if (!GetGameObject()) return;
    for (auto* s : GetGameObject()->GetComponentsInChildren<Selectable>(true)) s->OnCanvasGroupChanged();
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    // One refusing group is enough to forbid; with no group at all the answer is yes.
    bool allow = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { allow = allow && g.Interactable(); });
    return allow;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* go) {
    bool allow = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { allow = allow && g.BlocksRaycasts(); });
    return allow;
}

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float alpha = 1;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    ForEachGroup(go, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

}  // namespace engine
