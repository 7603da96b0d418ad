#pragma once
// The panel of language toggles: slides in and out (ShowMenu, bound to the language button),
// turns its arrow, and scrolls to the current language's toggle when it opens. The slide's speed
// is fixed by distance over sliderDeuration, so a slide reversed half-way also takes the whole
// duration.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace QLM {

class LangToggle;

class SlidingPanel : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override { Init(); }

    // Opens a closed panel and closes an open one, from wherever it is.
    void ShowMenu();
    // The toggles of the scroll view, the arrow straight, the panel at its hidden place when it
    // starts hidden.
    virtual void Init();
    // Shown: the rect's size times slide_direction; hidden: (0, 0).
    engine::Vector2 GetSlidingTarget(bool show, const engine::Rect& rect) const;
    // The normalized place of the item among the toggles (1 with fewer than two).
    float GetScrollPos(int active_item) const;
    // A vertical view scrolls to 1 - pos (the first item is at the top), a horizontal one to pos.
    void ScrollToActive(float pos);
    void OnStopMove() { isMoving = false; }

    // ---- scene data ----
    bool default_hidden = true;
    engine::Ref<engine::RectTransform> Rotator;
    engine::Ref<engine::ScrollRect> scroller;  // the first among the children when not set
    engine::Vector2 slide_direction;           // in panel widths and heights
    float sliderDeuration = 0.5f;

    // ---- run-time state ----
    bool sliderShown = false;
    bool isMoving = false;
    engine::Ref<engine::RectTransform> Slider;
    std::vector<engine::Ref<LangToggle>> children;
};

}  // namespace QLM
