#pragma once
// Fits the UI rect of its object into the screen's safe area by its anchors, and keeps it there
// whenever the safe area changes. `ignoreX` / `ignoreY` span the whole screen on that axis. A
// screen of no size tries again on the next frame.
#include "engine/core/behaviour.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"

namespace engine {
class RectTransform;
}

namespace QLM {

class SafeAreaContainer : public engine::Behaviour {
public:
    // ---- the safe area, in pixels and in the world of FindCamera's camera ----
    static engine::Rect SafeArea();
    static engine::Vector3 MinSafeAreaWorld();
    static engine::Vector3 MaxSafeAreaWorld();
    static engine::Vector3 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float top() { return MaxSafeAreaWorld().y; }

    static void Refresh(engine::RectTransform* rect, bool IgnoreX, bool IgnoreY) { Refresh(SafeArea(), rect, IgnoreX, IgnoreY); }
    static void Refresh(engine::Rect safeArea, engine::RectTransform* rect, bool IgnoreX, bool IgnoreY);

    void Reflect(engine::FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    // Fits the rect to the safe area now.
    void Refresh();

    bool ignoreX = false;
    bool ignoreY = false;
    engine::Ref<engine::RectTransform> container;
    engine::Rect lastSafeArea{0, 0, 0, 0};

private:
    void CheckSafeArea();
};

}  // namespace QLM
