#pragma once
// Strings, language sounds and the current language.
//
// Seam: the manager with language detection, switching and text tables comes with the
// localization module; until then the current language is the device's, when the game knows it,
// else English.
#include "framework/settings/language.h"

namespace QLM {

class LocalizationManager {
public:
    static Language GetLanguage();
};

}  // namespace QLM
