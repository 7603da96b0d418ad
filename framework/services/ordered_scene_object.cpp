#include "framework/services/ordered_scene_object.h"

#include "engine/core/game_object.h"
#include "framework/services/ordered_views_manager.h"

namespace QLM {

void OrderedSceneObject::OnEnable() {
    if (ignoreNext) return;
    OrderedViewsManager::AddView(this, order);
}

void OrderedSceneObject::OnDisable() {
    if (ignoreNext) return;
    OrderedViewsManager::RemoveView(this);
}

void OrderedSceneObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
    // The activation change runs its enable or disable callback inside SetActive, so the flag is
    // cleared right after and never outlives it.
    ignoreNext = true;
    GetGameObject()->SetActive(visible);
    ignoreNext = false;
    if (visible)
        OnShown.Invoke();
    else
        OnHide.Invoke();
}

}  // namespace QLM
