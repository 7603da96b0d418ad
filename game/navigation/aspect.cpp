/*
 * Sorts screen shapes by whole hundredths of the aspect, so that small differences between devices
 * fall into one class.
 */
#include "game/navigation/aspect.h"

#include <sstream>

namespace game {

// The cast drops the fraction: 16 / 9 gives 177 and 4 / 3 gives 133.
int AspectValue(float aspect) { return static_cast<int>(aspect * 100); }

AspectClass ClassifyAspect(float aspect) {
    const int value = AspectValue(aspect);
    if (value >= 130 && value <= 140) return AspectClass::FourByThree;
    if (value >= 171 && value <= 179) return AspectClass::SixteenByNine;
    if (value >= 181) return AspectClass::Wide;
    // Reached by the gaps between the ranges as well, such as 150 or exactly 180.
    return AspectClass::Unchanged;
}

std::string AspectMessage(float aspect) {
    std::ostringstream text;
    text.precision(7);
    text << "Aspect " << aspect;
    return text.str();
}

}  // namespace game
