#pragma once
// Shows load progress as the width of a rectangle: its right edge at that share of its parent.
//
// UI seam: `transform` is the rectangle of this object once the UI toolkit lands; its maximum
// anchor is kept here until then.
#include "engine/core/vector.h"
#include "framework/scenes/loading_progress_view.h"

namespace QLM {

class LoadingProgressRect : public LoadingProgressView {
public:
    void ShowProgress(float progress) override { anchor_max = engine::Vector2(progress, 1); }
    engine::Vector2 anchor_max{0, 1};
};

}  // namespace QLM
