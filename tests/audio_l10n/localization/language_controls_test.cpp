/*
 * Exercises the controls a player uses to pick a language: the flag button, the toggles it spawns
 * and the sliding panel. Apart from the caption check, the tests start localization, spawn an
 * element tree written as JSON, then drive the components through their public members.
 * Localization starts before the spawn, because what the controls first show depends on the
 * current and offered languages. A language change is checked right after the call, slides and
 * spawned children after stepping frames.
 */
#include <gtest/gtest.h>

#include "audio_l10n/audio_fixture.h"
#include "audio_l10n/spawn.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "localization/lang_button.h"
#include "localization/lang_toggle.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "localization/localization_module.h"
#include "localization/sliding_panel.h"

namespace QLM {
namespace {

using L = Language;

// Flags as the game's atlas names them: any case, and one sprite that is no language.
constexpr const char* kFlags = R"({"sprites": [{"name": "english", "rect": [0, 0, 64, 48]},
    {"name": "Russian", "rect": [64, 0, 64, 48]}, {"name": "Flag", "rect": [128, 0, 64, 48]}]})";

// Gives no settings list, so tests directly on this fixture run with the default offer of English
// and Russian.
class LanguageControlsTest : public testing::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        RegisterLocalizationModule();
        testing::WriteFile(root_ / "Flags.atlas.json", kFlags);
    }
    static engine::Sprite* Flag(const std::string& name) {
        return engine::Resources::Load<engine::Sprite>("Flags#" + name);
    }

    // A settings element holding the button (with its caption) and the toggles' parent.
    LangButton* Button() {
        // Toggles starts with a child named Old, so that spawning has something to clear away.
        // ToggleTemplate gets a file only in the test that spawns toggles.
        engine::GameObject* settings = testing::Spawn(root_, R"({"name": "Settings", "id": "settings",
            "transform": {"type": "RectTransform"}, "children": [
              {"name": "LangButton", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"},
                {"type": "LangButton", "fields": {
                  "lang_array": [{"asset": "Flags#english"}, {"asset": "Flags#Russian"}, {"asset": "Flags#Flag"}],
                  "parentSettings": {"ref": "settings"}, "language_text": {"ref": "caption"},
                  "toggles_parrent": {"ref": "toggles"}, "toggle_template": {"asset": "ToggleTemplate"}}}]},
              {"name": "Caption", "id": "caption", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
              {"name": "Toggles", "id": "toggles", "transform": {"type": "RectTransform"},
               "components": [{"type": "ToggleGroup"}], "children": [{"name": "Old"}]}]})");
        // The true makes the search reach inactive objects: with one language offered the settings
        // element is already hidden here, and the button below it must still be found.
        return settings->GetComponentInChildren<LangButton>(true);
    }
    static std::string Caption(LangButton* button) { return button->language_text->GetText(); }
};

TEST_F(LanguageControlsTest, TheButtonShowsTheCurrentFlagAndCaptionAndFollowsTheLanguage) {
    StartLocalization();
    LangButton* button = Button();

    EXPECT_TRUE(button->parentSettings->ActiveSelf());  // two languages to choose from
    EXPECT_EQ(button->GetButtonImage()->GetSprite(), Flag("english"));
    EXPECT_EQ(Caption(button), "Language: English");
    // The third sprite matches no language name; it is reported and left out, and the other two
    // still work.
    EXPECT_TRUE(log.Contains("LangButton: Key are not language Flag"));

    // No frame is stepped afterwards: the button has to change its sprite and caption within
    // SetLanguage itself.
    Languages::SetLanguage(L::Russian);
    EXPECT_EQ(button->GetButtonImage()->GetSprite(), Flag("Russian"));
    EXPECT_EQ(Caption(button), "Язык: Русский");

    EXPECT_EQ(button->GetLangSprite(L::German), nullptr);
    EXPECT_EQ(Errors("No language icon for German"), 1);
}

// GetLangText is static, so neither a button nor a started localization is needed. Arabic and None
// have no wording of their own and get the English form with the name filled in.
TEST_F(LanguageControlsTest, CaptionsAreInTheLanguagesOwnWords) {
    const std::pair<L, const char*> cases[] = {{L::Russian, "Язык: Русский"},     {L::Ukrainian, "Мова: Українська"},
                                               {L::Hindi, "भाषा हिंदी"},           {L::German, "Sprache: Deutsche"},
                                               {L::English, "Language: English"}, {L::Arabic, "Language: Arabic"},
                                               {L::None, "Language: None"}};
    for (const auto& [lang, caption] : cases) EXPECT_EQ(LangButton::GetLangText(lang), caption) << LanguageName(lang);
}

TEST_F(LanguageControlsTest, SpawningTogglesMakesOnePerFlagInTheGroup) {
    // The template's scale of 2 and its name T must not survive: the checks below show that
    // spawning sets name, scale, sprite, language and group on the copies. The file is written
    // before Button(), whose toggle_template refers to it.
    testing::WriteFile(root_ / "ToggleTemplate.prefab.json", R"({"objects": [{"name": "T",
        "transform": {"type": "RectTransform", "scale": [2, 2, 1]},
        "components": [{"type": "Image"}, {"type": "Toggle"}, {"type": "LangToggle"}]}]})");
    StartLocalization();
    LangButton* button = Button();
    engine::Transform* parent = button->toggles_parrent.Get();

    button->SpawnToggles();
    Frames(1);

    // Counted after a frame, by which time Old is gone. Three sprites give two toggles, since Flag
    // names no language.
    ASSERT_EQ(parent->ChildCount(), 2);
    // The object's name comes from the language, not the sprite: the sprite english gives an
    // object called English that still shows the sprite english.
    const std::pair<const char*, L> expected[] = {{"English", L::English}, {"Russian", L::Russian}};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* go = parent->GetChild(i)->GetGameObject();
        EXPECT_EQ(go->Name(), expected[i].first);
        EXPECT_EQ(go->GetComponent<LangToggle>()->lang, expected[i].second);
        EXPECT_EQ(go->GetComponent<engine::Image>()->GetSprite(), Flag(i == 0 ? "english" : "Russian"));
        EXPECT_EQ(go->GetComponent<engine::Toggle>()->Group(),
                  parent->GetGameObject()->GetComponent<engine::ToggleGroup>());
        EXPECT_EQ(go->GetTransform()->LocalScale(), engine::Vector3::One);
    }
}

// The same button with a single language on offer. settings_ is filled before the base SetUp,
// which is what writes it to the asset; filled later it would not be written.
class OneLanguageTest : public LanguageControlsTest {
protected:
    void SetUp() override {
        settings_ = R"({"available_languages": ["English"]})";
        LanguageControlsTest::SetUp();
    }
};

TEST_F(OneLanguageTest, WithOneLanguageTheLanguageSettingsAreHidden) {
    StartLocalization();
    EXPECT_FALSE(Button()->parentSettings->ActiveSelf());
}

// Five languages offered; German, the third, is current. The panel is 200 x 400 and slides a width
// to the right; its list scrolls vertically.
class SlidingPanelTest : public LanguageControlsTest {
protected:
    // The order matters: the settings text comes before the base SetUp that writes it, and the
    // saved German before StartLocalization, whose detection prefers it to the pinned English
    // device.
    void SetUp() override {
        settings_ = R"({"available_languages": ["English", "Russian", "German", "French", "Spanish"]})";
        LanguageControlsTest::SetUp();
        engine::Prefs::SetInt(Languages::settings_lang_pref, static_cast<int>(L::German));
        StartLocalization();
    }
    SlidingPanel* Panel(bool with_list = true) {
        std::string toggles;
        // Italian is a sixth toggle that the settings do not offer, so the panel has to hide it.
        // The content is sized for the other five: 5 x 200 = 1000.
        for (const char* lang : {"English", "Russian", "German", "French", "Spanish", "Italian"}) {
            toggles += std::string(toggles.empty() ? "" : ",") + R"({"name": ")" + lang +
                       R"(", "transform": {"type": "RectTransform", "sizeDelta": [200, 200]},
                         "components": [{"type": "Toggle", "fields": {"group": {"ref": "content"}}},
                                        {"type": "LangToggle", "fields": {"lang": ")" +
                       lang + R"("}}]})";
        }
        std::string list = with_list
                               ? R"(,{"name": "List", "transform": {"type": "RectTransform", "sizeDelta": [200, 400]},
            "components": [{"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "horizontal": false,
                                                             "vertical": true, "inertia": false}}],
            "children": [{"name": "Content", "id": "content",
                          "transform": {"type": "RectTransform", "sizeDelta": [200, 1000], "pivot": [0.5, 1]},
                          "components": [{"type": "ToggleGroup", "fields": {"allowSwitchOff": true}}],
                          "children": [)" +
                                     toggles + "]}]}"
                               : "";
        // The arrow starts at 30 degrees, so finding it at 0 after the first frame shows that the
        // panel set it. With direction [1, 0] and a width of 200 the open position is x = 200.
        engine::GameObject* go = testing::Spawn(root_, R"({"name": "Panel",
            "transform": {"type": "RectTransform", "sizeDelta": [200, 400], "position": [0, 0, 0]},
            "components": [{"type": "SlidingPanel", "fields": {"slide_direction": [1, 0], "Rotator": {"ref": "arrow"}}}],
            "children": [{"name": "Arrow", "id": "arrow", "transform": {"type": "RectTransform", "rotation": [0, 0, 30]}})" +
                                                           list + "]}");
        Frames(1);  // the first frame sets the panel up
        return go->GetComponent<SlidingPanel>();
    }
    static float X(SlidingPanel* panel) { return panel->GetTransform()->LocalPosition().x; }
    static float Arrow(SlidingPanel* panel) { return panel->Rotator->LocalEulerAngles().z; }
};

TEST_F(SlidingPanelTest, OpeningSlidesAndTurnsOverItsDurationAndScrollsToTheCurrentLanguage) {
    SlidingPanel* panel = Panel();
    ASSERT_EQ(panel->children.size(), 5u);  // the Italian toggle is hidden: not offered
    EXPECT_FALSE(panel->sliderShown);
    EXPECT_NEAR(Arrow(panel), 0, 1e-3);

    panel->ShowMenu();
    Frames(1);
    // 1 is the top of the list and 0 the bottom. German is the third of five, the middle one: 1 -
    // 2/4 = 0.5.
    EXPECT_NEAR(panel->scroller->VerticalNormalizedPosition(), 0.5f, 1e-3);
    EXPECT_TRUE(panel->isMoving);
    Seconds(0.5f);

    EXPECT_FALSE(panel->isMoving);
    EXPECT_NEAR(X(panel), 200, 1e-2);
    EXPECT_NEAR(Arrow(panel), 180, 1e-2);
    EXPECT_EQ(LocalizationManager::GetLanguage(), L::German);  // the current toggle's own change changed nothing
}

// A slide takes about 0.5 s whatever its length. At 0.25 s the panel is near x = 100 and is turned
// back; 0.25 s later it is near 50, where the opening speed of 400 units a second would already
// have brought it to 0. The last 0.3 s lets it finish.
TEST_F(SlidingPanelTest, AClickHalfWayTurnsBackAndTakesTheWholeDurationAgain) {
    SlidingPanel* panel = Panel();
    panel->ShowMenu();
    Seconds(0.25f);
    const float half = X(panel);
    EXPECT_NEAR(half, 100, 10);

    panel->ShowMenu();
    Seconds(0.25f);
    EXPECT_TRUE(panel->isMoving);
    EXPECT_NEAR(X(panel), half / 2, 10);  // half the distance at the same duration: half the speed
    Seconds(0.3f);
    EXPECT_FALSE(panel->isMoving);
    EXPECT_NEAR(X(panel), 0, 1e-2);
}

TEST_F(SlidingPanelTest, ChoosingALanguagesToggleSwitchesToIt) {
    SlidingPanel* panel = Panel();
    LangToggle* russian = nullptr;
    for (auto& t : panel->children)
        if (t->lang == L::Russian) russian = t.Get();
    ASSERT_NE(russian, nullptr);
    ASSERT_TRUE(russian->initialized);

    // Turning the toggle on must switch the language and store the choice within this call; no
    // frame runs before the checks.
    russian->toggle->SetIsOn(true);

    EXPECT_EQ(LocalizationManager::GetLanguage(), L::Russian);
    EXPECT_EQ(engine::Prefs::GetInt(Languages::settings_lang_pref), static_cast<int>(L::Russian));
}

TEST_F(SlidingPanelTest, APanelWithoutAListSaysSoAndStillSlides) {
    SlidingPanel* panel = Panel(false);
    EXPECT_TRUE(log.Contains("Scroller is null, not language panel"));
    // With no list to scroll, the answer is 1, the top.
    EXPECT_FLOAT_EQ(panel->GetScrollPos(0), 1);

    panel->ShowMenu();
    Seconds(0.55f);
    EXPECT_NEAR(X(panel), 200, 1e-2);
}

}  // namespace
}  // namespace QLM
