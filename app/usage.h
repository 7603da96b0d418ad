#pragma once
// The rows of `--help`: the option and script-line tables each give theirs, in table order.
#include <string>
#include <vector>

namespace app {

struct UsageRow {
    std::string head;  // "--seed N", "wait SECONDS"
    std::string help;
};

// The rows with their help texts in one column.
std::string FormatUsage(const std::vector<UsageRow>& rows);

}  // namespace app
