/*
 * Fits an orthographic camera once, in Awake, and then destroys the component. Awake takes the
 * screen's longer side over the shorter, finds the first table entry which that ratio reaches and
 * passes the entry's type to SizeForAspect as the fraction.
 */
#include "framework/ui/smart_aspect_ratio.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/data/reflect.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace QLM {

void SmartAspectRatio::Aspect::Reflect(engine::FieldVisitor& f) {
    f("x", x);
    f("y", y);
    f("type", type);
}

void SmartAspectRatio::Reflect(engine::FieldVisitor& f) {
    f("defaultAspectX", defaultAspectX);
    f("defaultAspectY", defaultAspectY);
    f("aspects", aspects);
}

// From size 5, a default of 16:9 and an aspect of 4:3, fraction 0 gives 5, 1 gives 5.71 and 2
// gives 6.67.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
}

void SmartAspectRatio::Awake() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    const float x = static_cast<float>(defaultAspectX);
    const float y = static_cast<float>(defaultAspectY);
    const bool landscape = h < w;
    const float d = landscape ? x / y : y / x;
    const float s = landscape ? w / h : h / w;
    if (engine::Mathf::Approximately(s, d)) return;  // the default screen: nothing to adapt

    const float r = engine::Mathf::Round(s * 100) / 100;
    const Aspect* match = nullptr;
    for (const Aspect& a : aspects) {
        // The entry is cut to two decimals while the screen is rounded, so a screen of exactly
        // that ratio reaches it: 13:6 gives 2.17 against 2.16.
        const float t = std::trunc(static_cast<float>(a.x) / static_cast<float>(a.y) * 100) / 100;
        if (r > t || engine::Mathf::Approximately(r, t)) {
            match = &a;
            break;
        }
    }
    if (match && match->type != 0) {
        if (auto* camera = GetComponent<engine::Camera>())
            camera->SetOrthographicSize(SizeForAspect(camera->OrthographicSize(), camera->Aspect(), match->type, d));
        else
            engine::Debug::LogError("SmartAspectRatio on '" + GetGameObject()->Name() + "' has no camera to adapt");
    }
    engine::Object::Destroy(this);
}

}  // namespace QLM
