#pragma once
// Base of the pop-up panels of a scene: the frame `pannel` scales in and out over `anim_duration`
// of real time (so it runs during a pause) with a full-screen `blocker` behind it, a click on which
// closes it. With `contains_external_links` it joins the ordered views while shown: a newer view
// closes it (`disable_on_overlap_view`) or only hides it until it is uncovered.
//
// Blocker clicks within the animation time after a change are ignored, so the click that opened a
// panel cannot close it. A request during an animation starts the new one from the current scale
// and still takes the whole duration.
#include <memory>

#include "engine/core/action.h"
#include "engine/core/behaviour.h"
#include "framework/services/i_ordered_view.h"
#include "framework/services/safe_event.h"

namespace engine {
class GameObject;
class PointerEventData;
class RectTransform;
}  // namespace engine

namespace QLM {

class PointerClickHandler;

class DialoguePanel : public engine::Behaviour, public IOrderedView {
public:
    // ---- ordered view and lifecycle ----
    void OnVisibilityChanged(bool visible) override;
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- the panel's steps; subclasses change them ----
    virtual void OnBlockerClick();
    virtual void ShowPannel(bool param, bool use_tween);
    virtual void TweenAnimation(bool show, const engine::Action<>& complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

    // ---- for scene controls ----
    bool isVisible() const { return pannelVisible; }
    void TogglePannel() { ShowPannel(!pannelVisible, true); }
    void OpenSettingsPannel() { ShowPannel(!pannelVisible, true); }
    // Joins the ordered views and shows the objects at once; DeactivateView does the opposite.
    void ActivateView();
    void DeactivateView();

    // Raised with the new visibility whenever the objects are switched.
    SafeEvent<bool> OnVisibleChanged;

    // ---- scene data ----
    engine::Ref<engine::RectTransform> pannel;
    engine::Ref<engine::GameObject> blocker;
    float anim_duration = 0.2f;
    bool contains_external_links = false;
    bool disable_on_overlap_view = true;
    int order_of_view = 0;

    // ---- state ----
    bool pannelVisible = false;
    engine::Ref<PointerClickHandler> blocker_handler;
    float timeAllowBlocker = 0;  // unscaled seconds
    engine::Coroutine showRoutine;

private:
    void BlockerClick(engine::PointerEventData& data);
    void JoinViews();
    void LeaveViews();
};

}  // namespace QLM
