#pragma once
// The languages the game knows, numbered like the engine's system-language list (Hindi at 50,
// outside it). Localization's `Languages::Language` is this type; the settings asset needs it too.
#include <string>

#include "engine/data/enum_info.h"

namespace QLM {

enum class Language {
    None = 0,
    Arabic = 1,
    Belarusian = 3,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    Hindi = 50,
};

// The member name ("English"), used in resource paths and logs.
inline std::string LanguageName(Language language) { return engine::EnumName(language); }

}  // namespace QLM

template <>
struct engine::EnumInfo<QLM::Language> {
    using L = QLM::Language;
    static constexpr EnumEntry<L> entries[] = {
        {L::None, "None"},         {L::Arabic, "Arabic"},       {L::Belarusian, "Belarusian"}, {L::Catalan, "Catalan"},
        {L::Chinese, "Chinese"},   {L::Czech, "Czech"},         {L::Danish, "Danish"},         {L::Dutch, "Dutch"},
        {L::English, "English"},   {L::Finnish, "Finnish"},     {L::French, "French"},         {L::German, "German"},
        {L::Greek, "Greek"},       {L::Hebrew, "Hebrew"},       {L::Indonesian, "Indonesian"}, {L::Italian, "Italian"},
        {L::Japanese, "Japanese"}, {L::Korean, "Korean"},       {L::Norwegian, "Norwegian"},   {L::Polish, "Polish"},
        {L::Portuguese, "Portuguese"}, {L::Romanian, "Romanian"}, {L::Russian, "Russian"},     {L::Spanish, "Spanish"},
        {L::Swedish, "Swedish"},   {L::Thai, "Thai"},           {L::Turkish, "Turkish"},       {L::Ukrainian, "Ukrainian"},
        {L::Vietnamese, "Vietnamese"}, {L::Hindi, "Hindi"},
    };
};
