/*
 * Turns a drag or a scripted flip into a swing value from 1 (right page) to -1 (left page) and
 * draws it as the leaf's horizontal scale. A drag moves the swing directly; its release picks a
 * target that Update then approaches frame by frame. The page number changes when that animation
 * arrives, and new drags and flips are refused until then.
 */
#include "engine/ui/book.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/data/reflect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

void Book::Reflect(FieldVisitor& f) {
    f("currentPage", currentPage);
    f("PotionCount", PotionCount);
    f("flippingPage", flippingPage);
    f("OnDragRightPage", OnDragRightPage);
    f("OnDragLeftPage", OnDragLeftPage);
    f("OnTurnPage", OnTurnPage);
    f("OnCancelTurnPage", OnCancelTurnPage);
}

float Book::Across(PointerEventData& data) const {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    Vector2 local;
    if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, data.position, local)) return 0;
    // The spine is the middle of the rect in local coordinates, wherever the pivot lies. With x =
    // -400 and width 800, a local x of 200 gives 0.5.
    const Rect r = rect->GetRect();
    const float half = r.width / 2;
    if (half <= 0) return 0;
    return Mathf::Clamp((local.x - (r.x + half)) / half, -1.0f, 1.0f);
}

void Book::OnBeginDrag(PointerEventData& data) {
    if (animating_ || drag_ != Drag::None) return;
    const float across = Across(data);
    // Where the press began decides which page is taken.
    Vector2 pressed = data.position;
    // Across reads the current position, so the press position is swapped in for one call and then
    // put back for whoever uses the event data next.
    data.position = data.pressPosition;
    const float start = Across(data);
    data.position = pressed;
    if (start >= 0) {
        // With 5 items, page 2 may turn (4 < 5) but page 4 may not. A refused drag leaves drag_ at
        // None, so the rest of the gesture is ignored.
        if (!CanTurnForward()) return;
        drag_ = Drag::Right;
        OnDragRightPage.Invoke(currentPage);
    } else {
        if (!CanTurnBack()) return;
        drag_ = Drag::Left;
        OnDragLeftPage.Invoke(currentPage);
    }
    ShowLeaf(across);
}

void Book::OnDrag(PointerEventData& data) {
    if (drag_ != Drag::None) ShowLeaf(Across(data));
}

void Book::OnEndDrag(PointerEventData& data) {
    if (drag_ == Drag::None) return;
    const float across = Across(data);
    Release(drag_ == Drag::Right ? across < 0 : across > 0);
}

void Book::Release(bool turn) {
    const bool forward = drag_ == Drag::Right;
    drag_ = Drag::None;
    // Set before the events below, so a listener that asks for another flip is turned away.
    animating_ = true;
    if (turn) {
        // A forward turn from page 4 leads to 6, a backward one to 2; currentPage keeps the old
        // value until the swing ends.
        page_after_ = currentPage + (forward ? 2 : -2);
        swing_to_ = forward ? -1 : 1;
        OnTurnPage.Invoke(page_after_);
    } else {
        page_after_ = currentPage;
        swing_to_ = forward ? 1 : -1;
        OnCancelTurnPage.Invoke(currentPage);
    }
}

void Book::FlipRightPage() {
    if (animating_ || drag_ != Drag::None || !CanTurnForward()) return;
    drag_ = Drag::Right;
    OnDragRightPage.Invoke(currentPage);
    // Lays the leaf flat on the right page, so that Release swings it over the full distance.
    ShowLeaf(1);
    Release(true);
}

void Book::Update() {
    if (!animating_) return;
    // A full swing covers 2 units in kTurnSeconds, which is 5 units per second; a leaf released
    // halfway arrives sooner.
    const float step = 2 / kTurnSeconds * Time::DeltaTime();
    const float left = swing_to_ - swing_;
    ShowLeaf(Mathf::Abs(left) <= step ? swing_to_ : swing_ + (left > 0 ? step : -step));
    // The exact comparison is sound because the last step stores swing_to_ itself instead of
    // adding to swing_.
    if (swing_ != swing_to_) return;
    animating_ = false;
    currentPage = page_after_;
    if (RectTransform* leaf = flippingPage.Get()) leaf->GetGameObject()->SetActive(false);
}

void Book::ShowLeaf(float swing) {
    // Stored before the leaf is looked up, so a turn also finishes when there is no leaf to draw.
    swing_ = swing;
    RectTransform* leaf = flippingPage.Get();
    if (!leaf) return;
    leaf->GetGameObject()->SetActive(true);
    Vector3 scale = leaf->LocalScale();
    scale.x = swing;
    leaf->SetLocalScale(scale);
}

void AutoFlip::Reflect(FieldVisitor& f) { f("ControledBook", ControledBook); }

void AutoFlip::FlipRightPage() {
    Book* book = ControledBook ? ControledBook.Get() : GetComponent<Book>();
    if (book) book->FlipRightPage();
}

}  // namespace engine
