#pragma once
// Internal: how the developer tools write numbers.
#include <sstream>
#include <string>

namespace QLM {

// Up to seven significant digits, without trailing zeros ("60", "0.5", "12.53333").
inline std::string FloatText(float value) {
    std::ostringstream text;
    text.precision(7);
    text << value;
    return text.str();
}

}  // namespace QLM
