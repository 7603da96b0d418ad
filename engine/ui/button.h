#pragma once
// A control that raises `onClick` when it is clicked (or submitted) while interactable.
#include "engine/ui/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    void Reflect(FieldVisitor& f) override;

    // Raises `onClick` when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    SceneEvent<> onClick;
};

}  // namespace engine
