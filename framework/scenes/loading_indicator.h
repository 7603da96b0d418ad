#pragma once
// Shows load progress as the fill amount of the image on its object.
#include "engine/core/object.h"
#include "framework/scenes/loading_progress_view.h"

namespace engine {
class Image;
}

namespace QLM {

class LoadingIndicator : public LoadingProgressView {
public:
    void Awake() override;
    void ShowProgress(float progress) override;

    engine::Ref<engine::Image> indicator;
};

}  // namespace QLM
