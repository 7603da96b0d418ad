#pragma once
// A scene element that leads out of the application: registered with the external links while
// enabled, and told through its scene-wired events when it shows and hides.
#include "engine/core/behaviour.h"
#include "engine/ui/scene_event.h"
#include "framework/store/i_external_link_view.h"

namespace QLM {

class ExternalLinkComponent : public engine::Behaviour, public IExternalLinkView {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Adds it to and removes it from the external links.
    void CreateLink();
    void DestroyLink();

    bool IsStatic() const override { return is_static; }
    void Show(bool param) override;

    bool is_static = false;
    engine::SceneEvent<> OnExternalLinkShow;
    engine::SceneEvent<> OnExternalLinkHide;
};

}  // namespace QLM
