#pragma once
// The event an immediate-mode GUI pass is answering: a pointer press, drag or release, or the
// repaint that records what is drawn. Positions are GUI coordinates: screen pixels with the
// origin at the upper left.
#include "engine/core/vector.h"

namespace engine {

enum class GuiEventType { MouseDown, MouseUp, MouseDrag, MouseMove, Repaint, Layout, Used, Ignore };

class GuiEvent {
public:
    // The event of the running pass; null outside one.
    static GuiEvent* Current();

    // A control that reacted takes the event, so the controls after it do not.
    void Use() { type = GuiEventType::Used; }

    GuiEventType type = GuiEventType::Repaint;
    Vector2 mousePosition;
    int button = 0;
    int clickCount = 0;
};

}  // namespace engine
