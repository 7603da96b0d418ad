#pragma once
// A two-page book whose pages turn by dragging: a drag that starts on the right page and is let go
// past the spine turns forward, one from the left page turns back; let go short of it, the page
// falls back. The turning page is drawn as a flat leaf swinging over the spine.
//
// Pages are counted by the first item of the visible spread (0, 2, 4, …); the book opens on 0 and
// never turns past the last spread of `PotionCount` items.
#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/scene_event.h"

namespace engine {

class RectTransform;

class Book : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float kTurnSeconds = 0.4f;

    void Reflect(FieldVisitor& f) override;
    void Update() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    int CurrentPage() const { return currentPage; }

    int PotionCount = 0;
    // With the current page, when a right-page drag starts (only while it is allowed).
    SceneEvent<int> OnDragRightPage;
    // With the current page, when a left-page drag starts.
    SceneEvent<int> OnDragLeftPage;
    // With the page that will be current, when a released page turns, before it moves.
    SceneEvent<int> OnTurnPage;
    // With the current page, when a released page falls back.
    SceneEvent<int> OnCancelTurnPage;

private:
    friend class AutoFlip;
    enum class Drag { None, Right, Left };
    bool CanTurnForward() const { return currentPage + 2 < PotionCount; }
    bool CanTurnBack() const { return currentPage > 0; }
    // The automatic flipper's way in: the drag and release of the right page, animated.
    void FlipRightPage();
    // Where the pointer is across the book: -1 at its left edge, 0 at the spine, 1 at its right.
    float Across(PointerEventData& data) const;
    void Release(bool turn);
    void ShowLeaf(float swing);

    int currentPage = 0;
    // The leaf drawn while a page turns: a child rect over the right page, pivot on the spine.
    Ref<RectTransform> flippingPage;

    Drag drag_ = Drag::None;
    // The leaf's swing: 1 lying on the right page, -1 on the left one.
    float swing_ = 1;
    float swing_to_ = 1;
    bool animating_ = false;
    int page_after_ = 0;
};

// Flips a book's right page on request (a developer's key).
class AutoFlip : public Behaviour {
public:
    void Reflect(FieldVisitor& f) override;
    void FlipRightPage();

    Ref<Book> ControledBook;
};

}  // namespace engine
