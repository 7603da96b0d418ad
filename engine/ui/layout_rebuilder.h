#pragma once
// Runs the layout of every enabled layout group and size fitter: before input is handled and
// again after the frame's late updates, so what is drawn and what is hit are laid out. Sizes are
// gathered children first, then set parents first, the horizontal axis before the vertical one.
namespace engine {

class Behaviour;
class RectTransform;

class LayoutRebuilder {
public:
    static void RebuildAll();
    // Once per frame at most (a scroll view that needs its content laid out before it measures).
    static void EnsureRebuiltThisFrame();
    // At once; the pass covers every controller, so the rect only says where the need came from.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

    // Layout groups and size fitters join while enabled.
    static void Register(Behaviour* controller);
    static void Unregister(Behaviour* controller);
};

}  // namespace engine
