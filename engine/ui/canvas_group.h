#pragma once
// Settings for a whole subtree of UI: an alpha multiplied into everything drawn below it, whether
// its controls are interactable, and whether its elements can be hit at all. A group that ignores
// parent groups stops the effect of the groups above it.
#include "engine/core/behaviour.h"
#include "engine/core/mathf.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class CanvasGroup : public Behaviour, public IFloatTarget {
public:
    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool BlocksRaycasts() const { return blocks_raycasts_; }
    void SetBlocksRaycasts(bool on) { blocks_raycasts_ = on; }
    bool IgnoreParentGroups() const { return ignore_parent_groups_; }
    void SetIgnoreParentGroups(bool on);

    // What the enabled groups at and above the object allow.
    static bool GroupsAllowInteraction(const GameObject* go);
    static bool GroupsAllowRaycasts(const GameObject* go);
    static float GroupAlpha(const GameObject* go);

    bool HasTweenFloat(FloatProperty p) const override { return p == FloatProperty::Alpha; }
    float GetTweenFloat(FloatProperty) const override { return alpha_; }
    void SetTweenFloat(FloatProperty, float v) override { SetAlpha(v); }

private:
    // The selectables below show their new state at once.
    void NotifyChange();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocks_raycasts_ = true;
    bool ignore_parent_groups_ = false;
};

}  // namespace engine
