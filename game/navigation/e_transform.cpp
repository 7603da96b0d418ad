/*
 * Walks a transform hierarchy to shift sorting orders, fade sprites and find children by name, and
 * moves a single object along a ballistic path. The walks recurse over the direct children; a node
 * without a sprite renderer is left alone, but its subtree is still visited. Fades run as separate
 * tweens, one for each renderer. The flight is a coroutine that takes one step a frame and reaches
 * its object through a reference, because the object may be gone by the next frame.
 */
#include "game/navigation/e_transform.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace game::Extensions {

using engine::SpriteRenderer;
using engine::Transform;
using engine::Tweens;

namespace {

// The shift is relative, so the layering inside a group is kept: orders 3 and 5 with a delta of 10
// become 13 and 15.
void Shift(Transform* t, int delta) {
    if (auto* r = t->GetComponent<SpriteRenderer>()) r->SetSortingOrder(r->SortingOrder() + delta);
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// All direct children are tested before any subtree, and each subtree is searched to its end
// before the next. A deep match under the last child therefore wins over a shallower one under the
// first.
Transform* FindByName(Transform* transform, const std::function<bool(const std::string&)>& matches) {
    for (Transform* child : transform->Children())
        if (matches(child->GetGameObject()->Name())) return child;
    const auto& children = transform->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Transform* found = FindByName(*it, matches)) return found;
    return nullptr;
}

engine::Tween FadeAlpha(SpriteRenderer* r, float endValue, float duration) {
    return Tweens::Fade(r, endValue, duration);
}

}  // namespace

void ETransform::ChangeOrder(Transform* objectTransform, int changeDelta) {
    for (Transform* child : objectTransform->Children()) ChangeOrder(child, changeDelta);
    Shift(objectTransform, changeDelta);
}

void ETransform::ChangeOrderRecursively(Transform* transform, int value) { ChangeOrder(transform, value); }

void ETransform::ChangeOrderRecursively(Transform* transform, int value, const std::vector<Transform*>& ignoreList) {
    for (Transform* child : transform->Children())
        if (std::find(ignoreList.begin(), ignoreList.end(), child) == ignoreList.end()) ChangeOrder(child, value);
    Shift(transform, value);
}

engine::Tween ETransform::FadeRecursively(Transform* transform, float endValue, float duration,
                                          std::optional<float> startValue) {
    std::stack<SpriteRenderer*> renderers;
    GetComponentsInChildrenRecursively(transform, renderers);
    std::vector<SpriteRenderer*> all;
    for (; !renderers.empty(); renderers.pop()) all.push_back(renderers.top());
    if (auto* own = transform->GetComponent<SpriteRenderer>()) all.push_back(own);
    for (SpriteRenderer* r : all) {
        // The start alpha is written before the fade is created, so that the fade runs from it;
        // the other color channels stay as they are.
        if (startValue) {
            engine::Color c = r->GetColor();
            c.a = *startValue;
            r->SetColor(c);
        }
        FadeAlpha(r, endValue, duration);
    }
    // This is a timer of the same length, not a parent of the fades: killing it leaves them
    // running.
    return Tweens::DelayedCall(duration, {}).SetLink(transform);
}

void ETransform::FadeToActiveRecursively(Transform* transform, float endValue, float duration, bool active) {
    // The nested calls pass true, so `active` decides only about the topmost object.
    for (Transform* child : transform->Children()) FadeToActiveRecursively(child, endValue, duration, true);
    auto* r = transform->GetComponent<SpriteRenderer>();
    if (!r) return;
    // Taken before the fade and put back after it, so an object hidden at alpha 0 has its old
    // alpha when it is next shown.
    const float alpha = r->GetColor().a;
    engine::Ref<SpriteRenderer> handle(r);
    FadeAlpha(r, endValue, duration).OnComplete([handle, alpha, active] {
        SpriteRenderer* renderer = handle.Get();
        if (!renderer) return;
        engine::Color c = renderer->GetColor();
        c.a = alpha;
        renderer->SetColor(c);
        renderer->GetGameObject()->SetActive(active);
    });
}

Transform* ETransform::FindByNamePartInChildren(Transform* transform, const std::string& nameContains) {
    return FindByName(transform, [&](const std::string& name) { return name.find(nameContains) != std::string::npos; });
}

// Only the name is lower-cased, so the text must be lower case already: "Coin" does not match a
// child called "coin_1".
Transform* ETransform::FindByNamePartToLowerInChildren(Transform* transform, const std::string& nameContainsToLower) {
    return FindByName(transform,
                      [&](const std::string& name) { return Lower(name).find(nameContainsToLower) != std::string::npos; });
}

engine::Routine ETransform::ProjectileMotion(Transform* transform, engine::Vector3 targetPos, engine::Vector2 offset,
                                             bool changeScale, std::function<void()> nextAction) {
    engine::Ref<Transform> mover(transform);
    const engine::Vector3 start = transform->Position();
    const float dx = targetPos.x - start.x;
    const float dy = targetPos.y - start.y;
    const float theta = std::atan2(dy, dx);
    const float g = engine::Physics2D::Gravity().Magnitude();
    // Launch speed from the level range formula, with theta pointing straight at the target. For
    // dx = dy = 4 and a gravity of 9.81, sin(2 * theta) is 1 and v is about 6.26. For a target up
    // and to the left, dx and the sine are both negative, so the root still exists.
    const float v = std::sqrt(dx * g / std::sin(2 * theta));
    const float vx = v * std::cos(theta) + offset.x;
    const float vy = offset.y + dy + v * std::sin(theta);
    // Derived from the horizontal speed with offset.x included, so offset.x changes the duration,
    // while offset.y changes only the height.
    const float flight_time = dx / vx;
    if (changeScale) {
        Tweens::Scale(transform, engine::Vector3(0.6f, 0.6f, 0), 1.2f).SetLink(transform).OnComplete([mover] {
            if (Transform* t = mover.Get()) t->SetLocalScale(engine::Vector3(0.25f, 0.25f, 0));
        });
    }
    // Below or level with the start the launch speed has no finite value: no flight at all.
    if (std::isfinite(v) && std::isfinite(flight_time) && flight_time > 0) {
        float elapsed = 0;
        // Time is counted even when the mover is gone, so the loop still ends.
        while (elapsed < flight_time) {
            const float dt = engine::Time::DeltaTime();
            if (Transform* t = mover.Get()) t->Translate(engine::Vector3(vx * dt, (vy - g * elapsed) * dt, 0));
            elapsed += dt;
            co_await engine::NextFrame();
        }
    }
    if (nextAction) nextAction();
}

}  // namespace game::Extensions
