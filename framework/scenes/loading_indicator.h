#pragma once
// Shows load progress as the fill amount of an image.
//
// UI seam: `indicator` is the image on this object once the UI toolkit lands; until then the
// fill amount is kept here.
#include "framework/scenes/loading_progress_view.h"

namespace QLM {

class LoadingIndicator : public LoadingProgressView {
public:
    void ShowProgress(float progress) override { fill_amount = progress; }
    float fill_amount = 0;
};

}  // namespace QLM
