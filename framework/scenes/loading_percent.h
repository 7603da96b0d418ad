#pragma once
// Shows load progress as a percentage with one decimal ("37.5%"), empty before the first report.
//
// UI seam: `percent_field` is the text on this object once the UI toolkit lands; until then the
// text is kept here.
#include <string>

#include "framework/scenes/loading_progress_view.h"

namespace QLM {

class LoadingPercent : public LoadingProgressView {
public:
    void ShowProgress(float progress) override { text = Format(progress); }
    void ShowEmpty() override { text.clear(); }
    static std::string Format(float progress);
    std::string text;
};

}  // namespace QLM
