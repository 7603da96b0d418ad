#pragma once
// Puts the listed transforms last among their siblings, in list order, so the list's last entry
// ends last (bound in the scene).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/data/reflect.h"

namespace game {

class TransformParent : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override {
        f("Childs", Childs);
        f.Method("ChangeInParentPosition", &TransformParent::ChangeInParentPosition);
    }
    void ChangeInParentPosition() {
        for (const auto& child : Childs)
            if (engine::Transform* t = child.Get()) t->SetAsLastSibling();
    }

    std::vector<engine::Ref<engine::Transform>> Childs;
};

// A plain marker.
class OtherContainer : public engine::Behaviour {};

}  // namespace game
