#pragma once
// Operations over a sprite hierarchy: sorting-order shifts, fades, searches by a part of a child's
// name and a projectile flight. "Renderer" means sprite renderer throughout.
#include <functional>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/vector.h"
#include "engine/tween/tween.h"

namespace game::Extensions {

class ETransform {
public:
    // Adds `changeDelta` to the order of every renderer: the children in index order, each depth
    // first, then the transform's own.
    static void ChangeOrder(engine::Transform* objectTransform, int changeDelta);
    static void ChangeOrderRecursively(engine::Transform* transform, int value);
    // The same, skipping each direct child listed (with everything below it); deeper levels are
    // not compared with the list.
    static void ChangeOrderRecursively(engine::Transform* transform, int value,
                                       const std::vector<engine::Transform*>& ignoreList);

    // Pushes the T of every descendant: for each child in index order, first everything below it,
    // then the child itself. The transform's own is not included.
    template <class T>
    static void GetComponentsInChildrenRecursively(engine::Transform* transform, std::stack<T*>& childrens) {
        for (engine::Transform* child : transform->Children()) {
            GetComponentsInChildrenRecursively(child, childrens);
            if (T* c = child->GetComponent<T>()) childrens.push(c);
        }
    }

    // Fades the alpha of every renderer below and of the transform's own to `endValue`, from
    // `startValue` when given; the returned delayed call completes together with the fades.
    static engine::Tween FadeRecursively(engine::Transform* transform, float endValue, float duration,
                                         std::optional<float> startValue = std::nullopt);
    // Children first (each then shown); the own renderer fades, then gets its alpha back and its
    // object is shown or hidden by `active`.
    static void FadeToActiveRecursively(engine::Transform* transform, float endValue, float duration, bool active);

    // The first direct child whose name contains the text (exact case); else the subtrees of the
    // children, from the last child to the first; null when nothing matches.
    static engine::Transform* FindByNamePartInChildren(engine::Transform* transform, const std::string& nameContains);
    // The same, with each child's lower-cased name tested against the text as given.
    static engine::Transform* FindByNamePartToLowerInChildren(engine::Transform* transform,
                                                              const std::string& nameContainsToLower);

    // Flies the transform on a parabola to `targetPos` under the 2D gravity, then calls
    // `nextAction`. A flight without finite speed and positive time (a target not above the
    // start) does not move and calls `nextAction` at once. Run it on the mover's behaviour.
    static engine::Routine ProjectileMotion(engine::Transform* transform, engine::Vector3 targetPos,
                                            engine::Vector2 offset, bool changeScale,
                                            std::function<void()> nextAction);
};

}  // namespace game::Extensions
