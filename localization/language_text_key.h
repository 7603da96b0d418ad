#pragma once
// Fills the UI text on its object from the current text table and refreshes it whenever a
// language becomes ready or a table is accepted, while enabled.
#include <string>

#include "engine/core/behaviour.h"
#include "framework/settings/language.h"

namespace QLM {

class LanguageTextKey : public engine::Behaviour {
public:
    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The table's text for text_key; without one, defaultValue (the text's first content when
    // it is empty).
    void Refresh(Language any_lang);

    std::string text_key;
    std::string defaultValue;
};

}  // namespace QLM
