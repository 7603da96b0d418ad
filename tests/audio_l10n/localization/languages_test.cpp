#include "localization/languages.h"

#include <gtest/gtest.h>

#include "audio_l10n/audio_fixture.h"
#include "engine/data/prefs.h"
#include "localization/localization_manager.h"

namespace QLM {
namespace {

using engine::SystemLanguage;
using L = Language;

// One row of the detection table. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct DetectCase {
    const char* name;
    int saved;  // "CurrentLanguage"; 0 for none
    SystemLanguage device;
    const char* available;  // the settings' list
    L expected;
};
// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes,
// so it has to stay in the struct's namespace.
void PrintTo(const DetectCase& c, std::ostream* os) { *os << c.name; }

class DetectLanguageTest : public testing::AudioTest, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(DetectLanguageTest, TheSavedChoiceWinsElseTheDeviceLanguageOrItsStandIn) {
    const DetectCase& c = GetParam();
    Settings(std::string(R"({"available_languages": )") + c.available + "}");
    // For 0 the key is left absent rather than stored as 0, so the case really has no saved
    // choice.
    if (c.saved != 0) engine::Prefs::SetInt(Languages::settings_lang_pref, c.saved);
    engine::Application::SetSystemLanguage(c.device);

    EXPECT_EQ(Languages::DetectLanguage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetectLanguageTest,
    ::testing::Values(
        DetectCase{"SavedRussian", 30, SystemLanguage::English, R"(["English", "Russian"])", L::Russian},
        // A saved language is used even when it is no longer offered.
        DetectCase{"SavedFrenchNotOffered", 14, SystemLanguage::Russian, R"(["English", "Russian"])", L::French},
        // A saved number that is no member counts as no choice.
        DetectCase{"SavedNonMember", 2, SystemLanguage::Russian, R"(["English", "Russian"])", L::Russian},
        DetectCase{"SavedFarOutside", 999, SystemLanguage::German, R"(["English", "Russian"])", L::English},
        DetectCase{"UkrainianToRussian", 0, SystemLanguage::Ukrainian, R"(["English", "Russian"])", L::Russian},
        DetectCase{"BelarusianToRussian", 0, SystemLanguage::Belarusian, R"(["English", "Russian"])", L::Russian},
        DetectCase{"UkrainianWithEnglishOnly", 0, SystemLanguage::Ukrainian, R"(["English"])", L::English},
        DetectCase{"CatalanToSpanish", 0, SystemLanguage::Catalan, R"(["English", "Spanish"])", L::Spanish},
        DetectCase{"OfferedLanguageItself", 0, SystemLanguage::Russian, R"(["English", "Russian"])", L::Russian},
        DetectCase{"NotOfferedGivesEnglish", 0, SystemLanguage::German, R"(["English", "Russian"])", L::English},
        DetectCase{"NonMemberDeviceGivesEnglish", 0, SystemLanguage::ChineseSimplified, R"(["English", "Russian"])",
                   L::English},
        // Without English the main language is the first offered.
        DetectCase{"NonMemberDeviceWithoutEnglish", 0, SystemLanguage::ChineseSimplified, R"(["Russian", "German"])",
                   L::Russian},
        DetectCase{"NothingOffered", 0, SystemLanguage::German, R"([])", L::English}),
    [](const auto& info) { return std::string(info.param.name); });

class LanguagesTest : public testing::AudioTest {};

// German is not in the default offer of English and Russian; passing false skips that test, so it
// is kept.
TEST_F(LanguagesTest, DetectionWithoutTheAvailabilityTestKeepsTheDeviceLanguage) {
    engine::Application::SetSystemLanguage(SystemLanguage::German);
    EXPECT_EQ(Languages::DetectLanguage(false), L::German);
    // Before localization has started the current language comes from that detection.
    EXPECT_EQ(Languages::GetLanguage(), L::German);
    // Detecting does not store anything; the choice is saved when localization starts.
    EXPECT_FALSE(engine::Prefs::HasKey(Languages::settings_lang_pref));
}

TEST_F(LanguagesTest, NextLanguageWrapsAndStaysOnALanguageNotOffered) {
    StartLocalization();
    ASSERT_EQ(Languages::GetLanguage(), L::English);
    EXPECT_EQ(Languages::GetNextLanguage(), L::Russian);
    Languages::SetLanguage(L::Russian);
    EXPECT_EQ(Languages::GetNextLanguage(), L::English);

    // A saved German is used at the next start, though not offered; "next" stays on it.
    engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(L::German));
    StartLocalization();
    EXPECT_EQ(Languages::GetLanguage(), L::German);
    EXPECT_EQ(Languages::GetNextLanguage(), L::German);
}

// The first two names fail for different reasons, russian by its case and German because it is not
// offered, and both leave English in place.
TEST_F(LanguagesTest, SetByNameMatchesOfferedNamesExactly) {
    StartLocalization();
    Languages::SetLanguageByName("russian");
    EXPECT_EQ(Languages::GetLanguage(), L::English);
    Languages::SetLanguageByName("German");
    EXPECT_EQ(Languages::GetLanguage(), L::English);
    Languages::SetLanguageByName("Russian");
    EXPECT_EQ(Languages::GetLanguage(), L::Russian);
    EXPECT_EQ(Languages::GetLanguageName(), "Russian");
}

TEST_F(LanguagesTest, StandInsMainLanguageAndLocalStorage) {
    Settings(R"({"available_languages": ["Russian", "German"], "localized_local_storage": ["German", "Russian"]})");
    EXPECT_EQ(Languages::GetOverrideLanguage(L::Belarusian), L::Russian);
    EXPECT_EQ(Languages::GetOverrideLanguage(L::Catalan), L::Spanish);
    EXPECT_EQ(Languages::GetOverrideLanguage(L::Thai), L::Thai);
    EXPECT_EQ(Languages::GetMainLanguage(), L::Russian);
    EXPECT_TRUE(Languages::IsAvailable(L::German));
    EXPECT_FALSE(Languages::IsAvailable(L::English));
    // The index counts in localized_local_storage, not in the offer: Russian is 1 here, though it
    // comes first in available_languages. Absent languages give -1.
    EXPECT_EQ(Languages::IndexOfLocalStorage(L::Russian), 1);
    EXPECT_EQ(Languages::IndexOfLocalStorage(L::English), -1);
    EXPECT_EQ(Languages::IndexOfLocalStorage(L::None), -1);
    EXPECT_TRUE(Languages::IsLocalStorage(L::German));
}

// Saved choices are stored as these numbers, 30 for Russian for instance, so renumbering the
// members would turn a player's saved language into another one.
TEST_F(LanguagesTest, TheLanguageNumbersFollowTheSystemLanguageList) {
    EXPECT_EQ(static_cast<int>(L::English), static_cast<int>(SystemLanguage::English));
    EXPECT_EQ(static_cast<int>(L::Vietnamese), static_cast<int>(SystemLanguage::Vietnamese));
    EXPECT_EQ(static_cast<int>(L::Hindi), 50);
    engine::Application::SetSystemLanguage(SystemLanguage::Turkish);
    EXPECT_TRUE(Languages::IsMuslim());
    engine::Application::SetSystemLanguage(SystemLanguage::English);
    EXPECT_FALSE(Languages::IsMuslim());
}

}  // namespace
}  // namespace QLM
