#pragma once
// Shows load progress in the text on its object as a percentage with one decimal ("37.5%"), empty
// before the first report.
#include <string>

#include "engine/core/object.h"
#include "framework/scenes/loading_progress_view.h"

namespace engine {
class Text;
}

namespace QLM {

class LoadingPercent : public LoadingProgressView {
public:
    void Awake() override;
    void ShowProgress(float progress) override;
    void ShowEmpty() override;
    static std::string Format(float progress);

    engine::Ref<engine::Text> percent_field;

private:
    void Show(std::string text);
};

}  // namespace QLM
