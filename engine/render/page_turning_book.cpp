/*
 * Steps a fractional position towards the set page each frame and keeps active only the child
 * nearest to it. SetPage moves the target and Update closes the gap; both finish in ShowNearest,
 * which switches the children.
 */
#include "engine/render/page_turning_book.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"

namespace engine {

void PageTurningBook::Reflect(FieldVisitor& f) {
    f("turnSpeed", turnSpeed);
    f("page", page_);
}

int PageTurningBook::PageCount() const { return GetTransform()->ChildCount(); }

void PageTurningBook::Start() {
    position_ = static_cast<float>(page_);
    ShowNearest();
}

void PageTurningBook::SetPage(int page, bool force) {
    // The inner Max keeps the upper limit at 0 for a book without children.
    page_ = Mathf::Clamp(page, 0, Mathf::Max(0, PageCount() - 1));
    if (force) position_ = static_cast<float>(page_);
    ShowNearest();
}

void PageTurningBook::Update() {
    const float target = static_cast<float>(page_);
    if (position_ == target) return;
    const float step = turnSpeed * Time::DeltaTime();
    const float left = target - position_;
    // Lands exactly on the target, so the equality test above can end the turn: from 0 to 1 at
    // speed 4 with 0.1 s frames it goes 0.4, 0.8, 1.
    position_ = Mathf::Abs(left) <= step ? target : position_ + (left > 0 ? step : -step);
    ShowNearest();
}

void PageTurningBook::ShowNearest() {
    const int nearest = static_cast<int>(std::lround(position_));
    Transform* t = GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->GetGameObject()->SetActive(i == nearest);
}

}  // namespace engine
