/*
 * Tests the module from its resource formats up to the complete dialogue. The parsers are called
 * as plain functions; the dialogue is driven by raising the static events of the star, rate and
 * close components, so no panel is needed and most shows use the dialogue's own scene. Stepped
 * time then carries the delayed rate, the pause between shows and the deferred save. Tests that
 * replace resources after SetUp must do so before the module's next use, and those that repeat
 * this also reset the module and unload cached resources.
 */
#include "services/rateme/rate_me_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "localization/languages.h"
#include "rate_me_fixture.h"
#include "services/rateme/close_button.h"
#include "services/rateme/rate_button_script.h"
#include "services/rateme/star_script.h"

namespace RateMePlugin {
namespace {

using QLM::Language;
using Table = RateMeModule::Table;

// ---- the resources' formats ----

struct TextCase {
    const char* name;
    const char* text;
    // Listed in the table's iteration order, not in the order of the text: German comes before
    // Russian even where the text names Russian first.
    std::vector<std::pair<Language, std::string>> expected;
};
// GoogleTest finds this by its name and prints the case's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RateMeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RateMeTextTest, EachLineNamesALanguageBeforeItsFirstColon) {
    Table table;
    RateMeModule::ParseText(GetParam().text, table);
    std::vector<std::pair<Language, std::string>> found;
    for (const auto& [language, data] : table) found.emplace_back(language, data.txt);
    EXPECT_EQ(found, GetParam().expected);
}

// The language is whatever stands before the first colon, matched exactly: "English :nope" fails
// because of the space, "english" because of its case. A number works when it is the value of a
// declared language, so 30 gives Russian, while 2, -10 and 10x are dropped. A lone carriage return
// ends a line just as a line feed does. A line with nothing after its colon still makes an entry,
// with an empty text.
INSTANTIATE_TEST_SUITE_P(
    Lines, RateMeTextTest,
    ::testing::Values(
        TextCase{"CrLfCrAndLf", "English:one\r\nRussian:two\rGerman:three\n",
                 {{Language::English, "one"}, {Language::German, "three"}, {Language::Russian, "two"}}},
        TextCase{"ColonFirstOrMissing", ":orphan\nEnglish no colon\nEnglish:kept", {{Language::English, "kept"}}},
        TextCase{"FurtherColonsBelongToTheText", "English:Rate: 5 stars: please", {{Language::English, "Rate: 5 stars: please"}}},
        TextCase{"NumbersOfDeclaredMembersOnly", "30:by number\n2:undeclared\n-10:negative\n10x:not a number",
                 {{Language::Russian, "by number"}}},
        TextCase{"UnknownAndMiscasedNamesAreLeftOut", "Klingon:nope\nenglish:nope\nEnglish :nope", {}},
        TextCase{"ALaterLineReplacesTheText", "English:first\nEnglish:second", {{Language::English, "second"}}},
        TextCase{"AnEmptyTextIsAnEntry", "English:", {{Language::English, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RateMeClipNameTest, OnlyTheRateMePrefixAndALanguageMemberQualify) {
    struct Case {
        const char* name;
        bool ok;
        Language language;
    };
    // The name is cut at its underscores: the first piece must be exactly "rateme", the second a
    // language name or number, and what follows is ignored, as in "rateme_Russian_v2".
    // "rateme__English" fails because its second piece is empty.
    for (const Case& c : {Case{"rateme_English", true, Language::English}, Case{"rateme_Russian_v2", true, Language::Russian},
                          Case{"rateme_10", true, Language::English}, Case{"rateme", false, {}},
                          Case{"rateme__English", false, {}}, Case{"RateMe_English", false, {}},
                          Case{"ratemex_English", false, {}}, Case{"rateme_Elvish", false, {}}}) {
        SCOPED_TRACE(c.name);
        Language language = Language::None;
        EXPECT_EQ(RateMeModule::ParseClipName(c.name, language), c.ok);
        // The rejected cases carry only a placeholder language, so the output is compared just for
        // accepted names.
        if (c.ok) {
            EXPECT_EQ(language, c.language);
        }
    }
}

// ---- the module ----

class RateMeModuleTest : public QLM::testing::RateMeTest {
protected:
    // Raises the event a pressed star raises, without a star object. The module must have been
    // used before, for instance by ShowOnScene, or nothing is listening yet.
    static void Star(bool positive) { StarScript::OnStarClicked().Invoke(positive, 0); }
    static void Rate() { RateButtonScript::OnRateClicked().Invoke(); }
    static void Close() { CloseButton::OnClose().Invoke(); }
    // Reads the stored preference itself, 0 when it was never written, to check that an answer
    // reached the preferences and not only the module's accessor.
    static int Pref(const char* key) { return engine::Prefs::GetInt(key, 0); }
    // A dialogue as the offer shows it: forced, by its own scene.
    static void ShowOnScene() { ASSERT_TRUE(RateMeModule::ShowDialogue(true, true, true)); }
};

TEST_F(RateMeModuleTest, TheTextsAndClipsOfTheFolderMakeOneEntryPerLanguage) {
    // Before the module's first use.
    clips_ = "1 rateme_English\n1 rateme_German\n1 other_English\n";
    // SetUp has already written the default manifest, so changing clips_ alone would have no
    // effect; the file is overwritten here, before localised_data() makes the module read it.
    QLM::testing::WriteFile(OwnAssets() / "RateMeModuleRes" / "clips.manifest", clips_);
    const Table& table = RateMeModule::localised_data();
    // English has both a text and a clip, Russian only a text, and German only a clip, which is
    // enough for an entry with an empty text. "other_English" has the wrong prefix and adds
    // nothing.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at(Language::English).ToString(), "[audio = rateme_English], [txt = Rate us!]");
    EXPECT_EQ(table.at(Language::Russian).ToString(), "[audio = null], [txt = Оцени нас!]");
    EXPECT_EQ(table.at(Language::German).ToString(), "[audio = rateme_German], [txt = ]");
}

TEST_F(RateMeModuleTest, TheLanguageFallsBackOnRussianThenEnglish) {
    struct Case {
        Language player;
        const char* text;      // the resource
        const char* shown;     // what the dialogue says
        const char* clip;      // what it speaks
    };
    const std::string clips = "1 rateme_English\n1 rateme_Ukrainian\n";
    // Belarusian falls back on Russian when Russian is there, and otherwise on English; German
    // goes straight to English although a Russian text exists. Text and voice are settled
    // separately: in the second case the text is Russian, but Russian has no clip, so the voice is
    // the English one.
    for (const Case& c : {Case{Language::Ukrainian, "Russian:ru\nEnglish:en\nUkrainian:uk", "uk", "rateme_Ukrainian"},
                          Case{Language::Belarusian, "Russian:ru\nEnglish:en", "ru", "rateme_English"},
                          // A clip of its own makes the language available without a text.
                          Case{Language::Ukrainian, "English:en", "", "rateme_Ukrainian"},
                          Case{Language::German, "Russian:ru\nEnglish:en", "en", "rateme_English"},
                          Case{Language::Belarusian, "English:en", "en", "rateme_English"}}) {
        SCOPED_TRACE(std::string(QLM::LanguageName(c.player)) + " / " + c.text);
        // Each round has to forget the previous one: the module drops its table, the files are
        // replaced, and UnloadAll discards the loaded copies so that the next use reads the new
        // files.
        RateMeModule::Reset();
        QLM::testing::WriteFile(OwnAssets() / "RateMeModuleRes" / "RateMeText.txt", c.text);
        QLM::testing::WriteFile(OwnAssets() / "RateMeModuleRes" / "clips.manifest", clips);
        engine::Resources::UnloadAll();
        QLM::Languages::SaveSetting(c.player);  // the choice the game reads without a text table
        EXPECT_EQ(RateMeModule::GetLocalisedText(), c.shown);
        ASSERT_NE(RateMeModule::GetLocalisedAudio(), nullptr);
        EXPECT_EQ(RateMeModule::GetLocalisedAudio()->Name(), c.clip);
    }
}

TEST_F(RateMeModuleTest, WithoutAnEnglishEntryThereIsNoTextAndNoVoice) {
    RateMeModule::Reset();
    QLM::testing::WriteFile(OwnAssets() / "RateMeModuleRes" / "RateMeText.txt", "Russian:ru");
    QLM::testing::WriteFile(OwnAssets() / "RateMeModuleRes" / "clips.manifest", "1 rateme_Russian\n");
    engine::Resources::UnloadAll();
    // German has no entry and its fallback is English, which is missing too. The Russian entry is
    // not used as a last resort, and the warning names English, not German.
    QLM::Languages::SaveSetting(Language::German);
    EXPECT_EQ(RateMeModule::GetLocalisedText(), "");
    EXPECT_EQ(RateMeModule::GetLocalisedAudio(), nullptr);
    RateMeModule::PlaySound(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RateMeModule: no voice clip for English"));
}

TEST_F(RateMeModuleTest, EarlierAnswersStopUnforcedShowsOnly) {
    struct Case {
        int positive, negative, closed;
        bool valid;
    };
    // One positive answer, two negative answers or three closes are each enough to stop an
    // unforced show. One negative answer together with two closes stays below both limits and
    // still allows it.
    for (const Case& c : {Case{0, 0, 0, true}, Case{0, 1, 2, true}, Case{1, 0, 0, false}, Case{0, 2, 0, false}, Case{0, 0, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.positive) + "/" + std::to_string(c.negative) + "/" + std::to_string(c.closed));
        RateMeModule::Reset();
        // The answers are written after the Reset and before the module's next use, so each case
        // starts from exactly these three counts.
        engine::Prefs::SetInt(RateMeModule::positive_var, c.positive);
        engine::Prefs::SetInt(RateMeModule::negative_var, c.negative);
        engine::Prefs::SetInt(RateMeModule::closed_var, c.closed);
        StepSeconds(0.1f);  // past last_time 0
        EXPECT_EQ(RateMeModule::IsValidEvaluation(), c.valid);
        EXPECT_EQ(RateMeModule::ShowDialogue(true, false, true), c.valid);
        // Hides what the line above may have shown, so that the forced show starts from a hidden
        // dialogue in every case.
        RateMeModule::ShowDialogue(false, false, true);
        EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, true)) << "a forced show ignores the answers";
        RateMeModule::ShowDialogue(false, false, true);
    }
}

TEST_F(RateMeModuleTest, AnUnforcedShowWaitsSixtySecondsAfterAVisibleDialogueAndNeedsTheInternet) {
    StepSeconds(0.1f);
    ASSERT_TRUE(RateMeModule::ShowDialogue(true, false, true));
    EXPECT_TRUE(RateMeModule::IsVisible());
    ASSERT_TRUE(RateMeModule::ShowDialogue(false, false, true));
    EXPECT_FALSE(RateMeModule::IsVisible());
    // last_time holds the earliest moment of the next unforced show, not the moment of hiding:
    // hiding at 10 s would give 70.
    EXPECT_NEAR(RateMeModule::last_time(), engine::Time::GetTime() + 60, 0.01f);
    StepSeconds(59);
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, true));
    // 59 s plus 1.1 s makes 60.1 s, just past the wait, so the refusal that follows is due to the
    // missing connection alone. That refusal does not start a new wait, since the same request
    // succeeds as soon as carrier data is available.
    StepSeconds(1.1f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(RateMeModule::ShowDialogue(true, false, true));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, false, true));
}

TEST_F(RateMeModuleTest, OffMobilePlatformsNothingShows) {
    for (auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::WindowsPlayer}) {
        engine::Application::SetPlatform(platform);
        // The show is forced, which overrides earlier answers but not the platform check.
        EXPECT_FALSE(RateMeModule::ShowDialogue(true, true, true));
        EXPECT_FALSE(RateMeModule::IsVisible());
    }
}

TEST_F(RateMeModuleTest, APositiveStarRatesASecondLaterAndOpensTheStorePage) {
    int closes = 0;
    bool verdict = false;
    RateMeModule::OnCloseDialogue += engine::Action<bool>([&](bool positive) { ++closes, verdict = positive; });
    ShowOnScene();
    Star(true);
    // 0.9 s and then 1.1 s after the star enclose the one-second delay: nothing may happen at the
    // first point, and everything must have happened by the second.
    StepSeconds(0.9f);
    EXPECT_EQ(closes, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(verdict);
    EXPECT_EQ(Pref(RateMeModule::positive_var), 1);
    EXPECT_FALSE(RateMeModule::IsVisible());
    ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
    // The referrer's inner "=" and "&" are percent-encoded as %3D and %26, so that the whole
    // campaign string stays one query parameter.
    EXPECT_EQ(engine::Application::OpenedUrls()[0], "market://details?id=com.potionshop.witch&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqlm_referral");
    EXPECT_TRUE(log.Contains("RateMeDialogue: open URL=market://details?id=com.potionshop.witch"));
}

TEST_F(RateMeModuleTest, RateWithinTheSecondRatesOnceAndCancelsTheDelayedRate) {
    ShowOnScene();
    Star(true);
    StepSeconds(0.5f);
    Rate();
    // Runs well past the moment the delayed rate was due. Had it survived the click, there would
    // be two positive answers and two opened pages.
    StepSeconds(2);
    EXPECT_EQ(RateMeModule::positive_val(), 1);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
}

TEST_F(RateMeModuleTest, ANegativeStarAfterAPositiveOneLeavesTheDelayedRateRunning) {
    ShowOnScene();
    Star(true);
    StepSeconds(0.5f);
    Star(false);
    // This is 1.1 s after the first star, so the delay counts from the positive star and the later
    // one does not restart it. The rate uses the verdict current when it fires, which is negative
    // by then: it is counted as negative and no store page opens.
    StepSeconds(0.6f);
    EXPECT_FALSE(RateMeModule::IsVisible()) << "the delayed rate ran";
    EXPECT_EQ(RateMeModule::negative_val(), 1);
    EXPECT_EQ(RateMeModule::positive_val(), 0);
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
}

TEST_F(RateMeModuleTest, CloseAfterAPositiveStarRatesAndTellsTheListenersStillThereAgain) {
    std::vector<bool> stays, leaves;
    RateMeModule::OnCloseDialogue += engine::Action<bool>([&](bool positive) { stays.push_back(positive); });
    // Declared before it is assigned because the lambda refers to it by name in order to
    // unsubscribe itself.
    engine::Action<bool> once;
    once = engine::Action<bool>([&](bool positive) {
        leaves.push_back(positive);
        RateMeModule::OnCloseDialogue -= once;
    });
    RateMeModule::OnCloseDialogue += once;
    ShowOnScene();
    Star(true);
    Close();
    EXPECT_EQ(RateMeModule::positive_val(), 1);
    EXPECT_EQ(RateMeModule::closed_val(), 0);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 1u);
    // A close after a positive star first rates, which tells the listeners, and then tells them
    // again as a close, with the same verdict. The listener that removed itself during the first
    // call is not reached by the second.
    EXPECT_EQ(stays, (std::vector<bool>{true, true}));
    EXPECT_EQ(leaves, (std::vector<bool>{true}));
    StepSeconds(1.5f);
    EXPECT_EQ(RateMeModule::positive_val(), 1) << "no delayed rate after the close";
}

TEST_F(RateMeModuleTest, CloseWithoutAStarCountsACloseAndIsSavedNextFrame) {
    ShowOnScene();
    Close();
    EXPECT_EQ(RateMeModule::closed_val(), 1);
    EXPECT_EQ(Pref(RateMeModule::closed_var), 1);
    // The new count is already in the preferences here; only the save is put off. Two steps must
    // add exactly one save, so the request is not repeated on each frame.
    const int saves = engine::Prefs::SaveCount();
    Step(2);
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + 1);
}

TEST_F(RateMeModuleTest, WithoutAStoreAddressThePositiveAnswerStillCountsAndTheDialogueCloses) {
    // No store address can be made from this identifier. The missing page is logged as an error
    // but neither blocks the count nor keeps the dialogue open.
    engine::Application::SetIdentifier("x");
    ShowOnScene();
    Star(true);
    Rate();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "RateMeDialogue: package_name is empty"));
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(RateMeModule::positive_val(), 1);
    EXPECT_FALSE(RateMeModule::IsVisible());
}

TEST_F(RateMeModuleTest, WithoutItsResourcesTheDialogueStillShowsAndHides) {
    text_.clear();
    clips_.clear();
    RateMeModule::Reset();
    std::filesystem::remove_all(OwnAssets() / "RateMeModuleRes");
    engine::Resources::UnloadAll();
    // The last argument is false, so the module looks for its own canvas. It reports the missing
    // prefab and still returns true, because the dialogue's state does not depend on the panel.
    EXPECT_TRUE(RateMeModule::ShowDialogue(true, true, false));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RateMeModule: no text resource RateMeModuleRes/RateMeText"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "RateMeModuleRes contains no RateMeCanvas prefab"));
    EXPECT_EQ(RateMeModule::GetLocalisedText(), "");
    EXPECT_TRUE(RateMeModule::ShowDialogue(false, false, false));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2) << "asked for again on the hide";
}

}  // namespace
}  // namespace RateMePlugin
