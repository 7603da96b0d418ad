#pragma once
// The older form of LanguageTextKey: the key is the member name of `alias`, and a missing table
// or key shows "####".
#include "engine/core/behaviour.h"
#include "engine/data/enum_info.h"
#include "framework/settings/language.h"

namespace QLM {

class LanguageText : public engine::Behaviour {
public:
    enum class AliasNames { play_btn = 0 };

    void Reflect(engine::FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(Language any_lang);

    AliasNames alias = AliasNames::play_btn;
};

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::LanguageText::AliasNames> {
    static constexpr EnumEntry<QLM::LanguageText::AliasNames> entries[] = {
        {QLM::LanguageText::AliasNames::play_btn, "play_btn"}};
};
