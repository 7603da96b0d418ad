#pragma once
// Makes a scene object an ordered view: registered while enabled, shown and hidden by the ordered
// views by activating and deactivating its object.
#include "engine/core/behaviour.h"
#include "engine/data/reflect.h"
#include "framework/services/i_ordered_view.h"
#include "framework/services/safe_event.h"

namespace QLM {

class OrderedSceneObject : public engine::Behaviour, public IOrderedView {
public:
    void Reflect(engine::FieldVisitor& f) override { f("order", order); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnVisibilityChanged(bool visible) override;

    int order = 0;
    // Set only while the ordered views change the object's activation, so that change neither
    // registers nor unregisters.
    bool ignoreNext = false;
    // Scene seam: scene-wired listeners join these once the engine has scene-bound events.
    SafeEvent<> OnShown;
    SafeEvent<> OnHide;
};

}  // namespace QLM
