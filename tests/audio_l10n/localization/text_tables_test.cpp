/*
 * Exercises text tables read from the resource folder, from the file on disk to the text a
 * component shows. A test writes its JSON tables and, where it matters, a saved language, then
 * calls StartLocalization and steps frames until the result has reached LocalizationManager. That
 * order counts, because the start picks the language and begins the load. Outcomes are read from
 * the manager's static state, from lookups and from the captured log, where a fallback, a refusal
 * or a dropped table leaves its trace. Some tests hand a table straight to ResultLoadTextHandler,
 * which stands for a load that finishes late or a second time.
 */
#include <gtest/gtest.h>

#include "audio_l10n/audio_fixture.h"
#include "audio_l10n/spawn.h"
#include "engine/data/prefs.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_links.h"
#include "localization/language_text.h"
#include "localization/languages.h"
#include "localization/loadable_lang_text.h"
#include "localization/localization_linker.h"
#include "localization/localization_manager.h"
#include "localization/localization_module.h"

namespace QLM {
namespace {

using L = Language;

constexpr const char* kEnglish =
    R"({"data": [{"key": "quit_dialogue", "text": "Leave the shop?"}, {"key": "play_btn", "text": "Play"}]})";
constexpr const char* kRussian =
    R"({"data": [{"key": "quit_dialogue", "text": "Уйти из лавки?"}, {"key": "play_btn", "text": "Играть"}]})";

class TextTablesTest : public testing::AudioTest {
protected:
    void SetUp() override {
        // Filled in before the base SetUp runs, so that the settings are made with it. Naming a
        // format is what turns text tables on: TextTablesOffTest leaves it out and gets defaults
        // without a log entry.
        settings_ = R"({"locale_text_format": "JsonSingleRoot"})";
        AudioTest::SetUp();
        RegisterLocalizationModule();
    }
    // The language goes into the file name in lower case: "english" becomes
    // LanguageText/Textenglish.json, the name the loader builds from its prefix and the language.
    void Table(const std::string& language, const std::string& content) {
        testing::WriteFile(root_ / ("LanguageText/Text" + language + ".json"), content);
    }
    // Has to come before StartLocalization, which takes its language from this preference. Tests
    // that skip it start in English.
    void SavedLanguage(L lang) { engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(lang)); }
    // Matches by substring and counts warnings alone, so an error with the same words does not
    // raise the number.
    int Warnings(const std::string& text) const {
        int n = 0;
        for (const auto& e : log.entries)
            n += e.type == engine::LogType::Warning && e.message.find(text) != std::string::npos;
        return n;
    }
    // Both strings are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
    // `shown` is the label's own text, which stays visible when no table has the key. The scene
    // object owns the returned component.
    engine::Text* TextWithKey(const std::string& key, const std::string& shown) {
        engine::GameObject* go = testing::Spawn(root_, R"({"name": "Label", "components": [
            {"type": "Text", "fields": {"text": ")" + shown +
                                                           R"("}},
            {"type": "LanguageTextKey", "fields": {"text_key": ")" +
                                                           key + R"("}}]})");
        return go->GetComponent<engine::Text>();
    }
};

TEST_F(TextTablesTest, TheStartLoadsTheDetectedLanguagesTableAndTheFrameworkReadsIt) {
    Table("english", kEnglish);
    StartLocalization();
    Frames(1);

    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    // The quit question of the framework asks through its link.
    EXPECT_EQ(SceneLinks::GetString("quit_dialogue", "Do you want to quit ?"), "Leave the shop?");
    // An unknown key in a loaded table gives the caller's default, and the check below shows that
    // this logs no "not found" warning.
    EXPECT_EQ(SceneLinks::GetString("nothing", "Do you want to quit ?"), "Do you want to quit ?");
    EXPECT_EQ(Warnings("not found"), 0);
}

TEST_F(TextTablesTest, ALookupBeforeAnyTableIsAnErrorAndGivesTheDefault) {
    // Without a default of its own the caller gets the "####" mark. Passing a default does not
    // silence the error, hence two entries for two lookups.
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
    EXPECT_EQ(LocalizationManager::GetString("play_btn", "Play"), "Play");
    EXPECT_EQ(Errors("LocalizationManager: You try to get the string [play_btn] early. Resources are still being "
                     "analyzed. Everything should be ready during the transition from the initialization scene."),
              2);
}

TEST_F(TextTablesTest, TheLoaderRefusesNoFormatAndTheLegacyForm) {
    int called = 0;
    LoadableLangText::LoadResult count = [&](std::shared_ptr<LocalizationText>, bool, L) { ++called; };
    Table("english", kEnglish);
    // Tables in both file forms are present, so a refusal can be due to the format alone and not
    // to a missing file.
    testing::WriteFile(root_ / "LanguageText/Textenglish.csv", "Keys,English\nplay_btn,Play\n");
    for (TextFormat format : {TextFormat::none, TextFormat::Obsolete}) {
        auto loadable =
            std::make_shared<LoadableLangText>(PathInfo("LanguageText/Text", ""), format, count, L::English);
        loadable->LoadAsync();
    }
    // Leaves time for a late callback; without these frames a count of zero would prove little.
    Frames(3);

    EXPECT_EQ(Errors("LoadableLangText: are not supported text format none"), 1);
    EXPECT_EQ(Errors("LoadableLangText: are not supported text format Obsolete"), 1);
    EXPECT_EQ(called, 0);
}

TEST_F(TextTablesTest, AMissingTableFallsBackToTheMainLanguageOnce) {
    Table("english", kEnglish);
    // Russian is asked for but has no file. The failed load warns once and then requests English,
    // and both loads are over after a single frame.
    SavedLanguage(L::Russian);
    StartLocalization();
    Frames(1);

    EXPECT_EQ(Warnings("LocalizationManager: Text file for Russian not found !"), 1);
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::English);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(TextTablesTest, WhenTheMainLanguageFailsTooNothingLoopsAndTheDefaultsStay) {
    // This file exists but does not parse, so English leaves an error from the loader besides the
    // manager's warning. Russian has no file at all.
    Table("english", "not json");
    SavedLanguage(L::Russian);
    StartLocalization();
    // More frames than the two loads need: if the failure of English asked for English again, the
    // counts below would rise above one.
    Frames(5);

    EXPECT_EQ(Warnings("Text file for Russian not found !"), 1);
    EXPECT_EQ(Warnings("Text file for English not found !"), 1);
    EXPECT_EQ(Errors("LoadableLangText: could not read resources LanguageText/Textenglish"), 1);
    EXPECT_EQ(LocalizationManager::localization_text(), nullptr);
}

TEST_F(TextTablesTest, AFailedLoadKeepsThePreviousTable) {
    Table("russian", kRussian);
    // Valid JSON of the wrong shape: "data" is a string where a list of entries belongs, so the
    // load fails after parsing.
    Table("english", R"({"data": "broken"})");
    SavedLanguage(L::Russian);
    StartLocalization();
    Frames(1);
    ASSERT_EQ(LocalizationManager::loaded_text_lang(), L::Russian);

    Languages::SetLanguage(L::English);
    Frames(1);

    EXPECT_EQ(Warnings("Text file for English not found !"), 1);
    // The language asked for and the language of the table now differ: the setting says English,
    // while lookups still answer from the Russian table.
    EXPECT_EQ(LocalizationManager::loaded_text_lang(), L::Russian);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Играть");
}

TEST_F(TextTablesTest, ATableForALanguageTheGameHasLeftIsDropped) {
    Table("english", kEnglish);
    StartLocalization();
    Frames(1);
    auto late = std::make_shared<LocalizationText>();
    late->data = {{"play_btn", "Играть"}};

    LocalizationManager::ResultLoadTextHandler(late, true, L::Russian);
    // A failed result for a language no longer current is dropped as well. Treated as a normal
    // failure it would warn "not found" and start a fallback.
    LocalizationManager::ResultLoadTextHandler(nullptr, false, L::Russian);

    EXPECT_EQ(Warnings("LocalizationManager: Text file for Russian is dropped"), 2);
    EXPECT_EQ(Warnings("not found"), 0);  // no fallback either
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
}

TEST_F(TextTablesTest, RequestingTheAcceptedLanguageAgainDoesNothing) {
    Table("english", kEnglish);
    StartLocalization();
    Frames(1);
    auto table = LocalizationManager::localization_text();
    // The file changes on disk under the loaded table, so a second load would put a different
    // table in place and the pointer comparison would fail.
    Table("english", R"({"data": []})");

    LocalizationManager::InitLanguageText(L::English);
    Frames(1);

    EXPECT_EQ(LocalizationManager::localization_text(), table);
}

TEST_F(TextTablesTest, TextComponentsFollowTablesAndLanguagesWhileEnabled) {
    Table("english", kEnglish);
    Table("russian", kRussian);
    // Spawned ahead of the start on purpose: each component looks up its key on waking, finds no
    // table and logs one error. These are the two errors counted at the end.
    engine::Text* label = TextWithKey("play_btn", "Play!");
    engine::Text* other = TextWithKey("nothing", "Shop");
    EXPECT_EQ(label->GetText(), "Play!");  // no table yet: its own text is the default
    StartLocalization();
    Frames(1);
    EXPECT_EQ(label->GetText(), "Play");
    EXPECT_EQ(other->GetText(), "Shop");

    Languages::SetLanguage(L::Russian);
    Frames(1);
    EXPECT_EQ(label->GetText(), "Играть");

    // A table accepted for the current language refreshes the texts too.
    auto newer = std::make_shared<LocalizationText>();
    newer->data = {{"play_btn", "Начать"}};
    // Russian is the current language here, so the table is accepted. The label changes inside
    // this call, with no frame in between.
    LocalizationManager::ResultLoadTextHandler(newer, true, L::Russian);
    EXPECT_EQ(label->GetText(), "Начать");

    // From here on neither component may follow a change: one is disabled, the other destroyed.
    // The label therefore keeps the Russian text after the switch to English.
    label->GetComponent<LanguageTextKey>()->SetEnabled(false);
    engine::Object::Destroy(other->GetGameObject());
    Frames(1);
    Languages::SetLanguage(L::English);
    Frames(1);
    EXPECT_EQ(label->GetText(), "Начать");
    // Only the two lookups made before any table were errors.
    EXPECT_EQ(Errors("You try to get the string ["), 2);
    // An empty string matches any error, so this also shows that the language change did not
    // stumble over the destroyed object.
    EXPECT_EQ(Errors(""), 2);
}

TEST_F(TextTablesTest, TheOlderTextComponentShowsItsAliasOrTheEmptyMark) {
    Table("english", kEnglish);
    engine::GameObject* go = testing::Spawn(
        root_,
        R"({"name": "Old", "components": [{"type": "Text"}, {"type": "LanguageText", "fields": {"alias": "play_btn"}}]})");
    StartLocalization();
    Frames(1);
    EXPECT_EQ(go->GetComponent<engine::Text>()->GetText(), "Play");

    // An empty table is still a valid one and replaces the old. The alias is then missing, and
    // this component shows the mark where LanguageTextKey would keep its own text.
    LocalizationManager::ResultLoadTextHandler(std::make_shared<LocalizationText>(), true, L::English);
    EXPECT_EQ(go->GetComponent<engine::Text>()->GetText(), "####");
}

// Scene data names these types with their "Linker." prefix and the field as "sliderDeuration";
// that spelling is part of the data format and must match in both places.
TEST_F(TextTablesTest, TheLinkerNamesLoadFromASceneFile) {
    engine::GameObject* go = testing::Spawn(root_, R"({"name": "Panel", "transform": {"type": "RectTransform"},
        "components": [{"type": "Text"}, {"type": "Linker.LanguageTextKey", "fields": {"text_key": "play_btn"}},
                       {"type": "Linker.SlidingPanel", "fields": {"sliderDeuration": 0.25}}]})");
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<Linker::LanguageTextKey>(), nullptr);
    auto* panel = go->GetComponent<Linker::SlidingPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->sliderDeuration, 0.25f);
}

// Uses the base fixture with no text format set, so no table is ever loaded.
class TextTablesOffTest : public testing::AudioTest {};

TEST_F(TextTablesOffTest, WithTextTablesOffEveryLookupGivesItsDefaultSilently) {
    StartLocalization();
    Frames(1);
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "####");
    EXPECT_EQ(LocalizationManager::GetString("play_btn", "Play"), "Play");
    EXPECT_EQ(LocalizationManager::localization_text(), nullptr);
    // The same lookups log errors in TextTablesTest when made before a table arrives; with tables
    // off there is nothing to wait for.
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace QLM
