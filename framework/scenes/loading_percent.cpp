#include "framework/scenes/loading_percent.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace QLM {

void LoadingPercent::Awake() { percent_field = GetComponent<engine::Text>(); }

void LoadingPercent::ShowProgress(float progress) { Show(Format(progress)); }

void LoadingPercent::ShowEmpty() { Show({}); }

void LoadingPercent::Show(std::string text) {
    if (engine::Text* field = percent_field.Get()) field->SetText(std::move(text));
}

std::string LoadingPercent::Format(float progress) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(progress) * 100.0);
    return buffer;
}

}  // namespace QLM
