#pragma once
// Numbers of the command line and of script lines, read whole: "0.1s", "12x", " 3" or an empty
// text is no number, where std::stol and strtof would take the part in front.
#include <optional>
#include <string_view>

namespace app {

// A decimal whole number within [min, max].
std::optional<long long> WholeInteger(std::string_view text, long long min, long long max);
// A finite decimal number (no nan or inf) within [min, max].
std::optional<double> WholeNumber(std::string_view text, double min, double max);

}  // namespace app
