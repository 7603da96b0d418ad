/*
 * Both readers parse with from_chars, which ignores the locale, then accept the value only if the
 * whole text was used and the range holds.
 */
#include "whole_number.h"

#include <charconv>
#include <cmath>

namespace app {

std::optional<long long> WholeInteger(std::string_view text, long long min, long long max) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflowing number sets `error`, and "12x" leaves `end` at the x; from_chars also takes
    // no leading plus, so "+5" is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<double> WholeNumber(std::string_view text, double min, double max) {
    double value = 0;
    // from_chars also reads "nan" and "inf"; the finiteness check refuses them.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace app
