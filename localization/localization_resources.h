#pragma once
// The sound store filled from the resource folder: "Sounds/NonLanguage/" once, and
// "Sounds/MultiLanguage/<language>/" on every switch of language.
#include "localization/localization_storage.h"

namespace QLM {

class LocalizationResources : public LocalizationStorage {
public:
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";

    // Loads the language-independent clips.
    LocalizationResources();

    void InitLanguage() override;
    // Nothing for the ready language; an error for one the game does not offer.
    void InitLanguage(Language required_lang) override;
    // Refills the language store from the language's folder and makes the language ready.
    void InitLanguageSounds(Language required_lang);
};

}  // namespace QLM
