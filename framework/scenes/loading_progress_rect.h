#pragma once
// Shows load progress as the width of the rectangle of its object: its right edge at that share of
// its parent's width.
#include "engine/core/object.h"
#include "framework/scenes/loading_progress_view.h"

namespace engine {
class RectTransform;
}

namespace QLM {

class LoadingProgressRect : public LoadingProgressView {
public:
    void Awake() override;
    void ShowProgress(float progress) override;

    engine::Ref<engine::RectTransform> transform;
};

}  // namespace QLM
