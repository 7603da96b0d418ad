/*
 * Formats a progress fraction as percent text, scaling by 100, so 0.5 becomes "50.0%".
 */
#include "framework/scenes/loading_percent.h"

#include <cstdio>

namespace QLM {

std::string LoadingPercent::Format(float progress) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(progress) * 100.0);
    return buffer;
}

}  // namespace QLM
