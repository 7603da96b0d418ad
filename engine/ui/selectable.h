#pragma once
// Base of the controls: the interactable switch (and the canvas groups above it, which can turn
// interaction off for a whole subtree), the selection, and the transition that shows the control's
// state (normal, highlighted, pressed, selected, disabled) on its target graphic.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/data/enum_info.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class Graphic;
class Sprite;

struct ColorBlock {
    Color normalColor = Color::White;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    void Reflect(FieldVisitor& f);
};

// The sprites of the sprite-swap transition; none keeps the image's own sprite.
struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
    void Reflect(FieldVisitor& f);
};

// The animator triggers of the animation transition.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
    void Reflect(FieldVisitor& f);
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    void Reflect(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- interaction ---
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The switch and every canvas group above allow interaction.
    bool IsInteractable() const;
    // Makes this the event system's selected object.
    void Select();

    // --- look ---
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const AnimationTriggers& GetAnimationTriggers() const { return triggers_; }
    const SpriteState& GetSpriteState() const { return sprite_state_; }
    void SetSpriteState(const SpriteState& state);
    SelectionState CurrentSelectionState() const;

    // A canvas group above changed what it allows.
    virtual void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

protected:
    // Shows the state on the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    bool IsPointerDown() const { return pointer_down_; }

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> target_graphic_;
    ColorBlock colors_;
    SpriteState sprite_state_;
    AnimationTriggers triggers_;

    bool pointer_inside_ = false;
    bool pointer_down_ = false;
    bool has_selection_ = false;
};

template <>
struct EnumInfo<Selectable::Transition> {
    static constexpr EnumEntry<Selectable::Transition> entries[] = {{Selectable::Transition::None, "None"},
                                                                    {Selectable::Transition::ColorTint, "ColorTint"},
                                                                    {Selectable::Transition::SpriteSwap, "SpriteSwap"},
                                                                    {Selectable::Transition::Animation, "Animation"}};
};

}  // namespace engine
