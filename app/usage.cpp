/*
 * Lays out the help rows in two passes: the first measures the longest head, the second pads to
 * it.
 */
#include "usage.h"

#include <algorithm>

namespace app {

std::string FormatUsage(const std::vector<UsageRow>& rows) {
    size_t width = 0;
    for (const UsageRow& row : rows) width = std::max(width, row.head.size());
    std::string out;
    // Beside a 12-character head, an 8-character one gets 6 spaces.
    for (const UsageRow& row : rows)
        out += "  " + row.head + std::string(width - row.head.size() + 2, ' ') + row.help + "\n";
    return out;
}

}  // namespace app
