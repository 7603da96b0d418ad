/*
 * Reads the settings asset into a QLMSettingsData and checks which values survive: a record starts
 * from the code defaults, well-formed fields replace them, and a refused field is logged while the
 * rest still load. Some tests go through QLMSettings::Settings(), which reads the current asset
 * once and keeps the result, so they set up their asset folder before the first call. Others use
 * Parse and Write on a record of their own. The last tests cover values worked out on request,
 * such as the assets version, the analytics id and the audio group names.
 */
#include "framework/settings/qlm_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "framework/framework_fixture.h"
#include "framework/services/awake_static.h"

namespace QLM {
namespace {

using testing::FrameworkTest;

class QLMSettingsTest : public FrameworkTest {};

TEST_F(QLMSettingsTest, WithoutTheAssetTheCodeDefaultsApplySilently) {
    // The folder is left without a ProjectSettings.json. A missing asset is a normal state and
    // logs nothing, unlike an unreadable one.
    UseOwnAssets();
    const QLMSettingsData& s = QLMSettings::Settings();

    EXPECT_EQ(s.first_scene_name, "MainMenu");
    EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
    // ASSERT ends the test here if the size is wrong, since the indexing below would otherwise
    // read past the end.
    ASSERT_EQ(s.audio_groups.size(), 3u);
    EXPECT_EQ(s.audio_groups[0], AudioGroupSettings(false, false, 0.8f));
    EXPECT_EQ(s.audio_groups[1], AudioGroupSettings(false, false, 1.0f));
    EXPECT_EQ(s.audio_groups[2], AudioGroupSettings(true, true, 0.3f));
    EXPECT_EQ(s.available_languages, (std::vector<Language>{Language::English, Language::Russian}));
    EXPECT_EQ(s.locale_text_format, TextFormat::none);
    EXPECT_EQ(s.transition_method, TransitionMethod::Tween);
    EXPECT_EQ(s.audio_standard_lang, Language::Russian);
    // The largest 32-bit unsigned value means that no version is set: GlobalAssetsVersion() then
    // gives 1 and the folder text is empty.
    EXPECT_EQ(s.custom_global_assets_version, 4294967295u);
    EXPECT_TRUE(AwakeStatic::IsEnabled());
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(QLMSettingsTest, TheShippedAssetHasFiveGroupsJsonTextsAndTheShippedLanguages) {
    // UseOwnAssets is not called here, so this reads the shipped asset.
    const QLMSettingsData& s = QLMSettings::Settings();

    ASSERT_EQ(s.audio_groups.size(), 5u);
    EXPECT_EQ(s.audio_groups[2], AudioGroupSettings(true, true, 0.3f));
    EXPECT_EQ(s.audio_groups[3], AudioGroupSettings(false, false, 1.0f));
    EXPECT_EQ(s.audio_groups[4], AudioGroupSettings(false, false, 1.0f));
    EXPECT_EQ(s.locale_text_format, TextFormat::JsonSingleRoot);
    EXPECT_EQ(s.available_languages, (std::vector<Language>{Language::English, Language::Russian}));
    // The developer window's code lives in the asset only; the code default opens nothing.
    EXPECT_EQ(s.hidden_information_code, "7391");
    // Everything else is the code default.
    QLMSettingsData expected;
    // The fields that may differ are copied over, then both records are compared as written text.
    // Any other written field that departs from its code default in the shipped asset fails this
    // test.
    expected.audio_groups = s.audio_groups;
    expected.locale_text_format = TextFormat::JsonSingleRoot;
    expected.hidden_information_code = s.hidden_information_code;
    EXPECT_EQ(QLMSettings::Write(s), QLMSettings::Write(expected));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(QLMSettingsTest, FieldsTheAssetLeavesOutKeepTheirDefaultsAndTheFirstReadSetsTheGate) {
    auto assets = UseOwnAssets();
    // The // line lies inside the string, so the reader has to accept comments in the asset. Enum
    // fields take a name or a number: 10 is read as English, and 2 as the transition method None.
    testing::WriteFile(assets / "ProjectSettings.json", R"({
        // the switch of the start-up gate
        "static_awake_initialization": false,
        "first_scene_name": "Map",
        "available_languages": ["Russian", 10],
        "transition_method": 2
    })");
    // Writing the asset does not move the gate. The first Settings() call does, so code that asks
    // the gate earlier sees it enabled.
    EXPECT_TRUE(AwakeStatic::IsEnabled());

    const QLMSettingsData& s = QLMSettings::Settings();

    EXPECT_FALSE(AwakeStatic::IsEnabled());
    EXPECT_EQ(s.first_scene_name, "Map");
    EXPECT_EQ(s.available_languages, (std::vector<Language>{Language::Russian, Language::English}));
    EXPECT_EQ(s.transition_method, TransitionMethod::None);
    EXPECT_FLOAT_EQ(s.transition_duration, 0.5f);
    EXPECT_EQ(s.audio_groups.size(), 3u);
}

TEST_F(QLMSettingsTest, AnUnreadableAssetIsReportedAndTheDefaultsApply) {
    auto assets = UseOwnAssets();
    testing::WriteFile(assets / "ProjectSettings.json", "{ not json");
    // Broken syntax costs the whole asset, where a mistyped field costs only itself.
    EXPECT_EQ(QLMSettings::Settings().first_scene_name, "MainMenu");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "QLMSettings"));
}

TEST_F(QLMSettingsTest, AMistypedFieldIsReadOnceLoggedOnceAndKeepsItsDefault) {
    auto assets = UseOwnAssets();
    testing::WriteFile(assets / "ProjectSettings.json", R"({"scene_loader_debug": 1, "first_scene_name": "Map"})");

    // The number 1 is not taken for true. This call and the next make two reads but one logged
    // error, because the second returns the kept record without parsing again.
    EXPECT_FALSE(QLMSettings::Settings().scene_loader_debug);
    EXPECT_EQ(QLMSettings::Settings().first_scene_name, "Map");
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "QLMSettings: ProjectSettings: field 'scene_loader_debug': "
                             "expected true or false, found 1"));
}

TEST_F(QLMSettingsTest, AFieldOfTheWrongTypeOrOutOfRangeKeepsItsDefault) {
    struct Case {
        const char* asset;
        const char* error;
        // Asserts what the record holds after the refusal. For a list that is the accepted part,
        // not the default list.
        std::function<void(const QLMSettingsData&)> kept;
    };
    // Each asset holds one refused value, so one error is expected per case. The limits follow the
    // field's type: 256 is one past a byte's 255, and -1 is below an unsigned field's 0. A plain
    // cast would turn -1 into 4294967295, which is also the default, so there only the error text
    // tells a refusal from a wrap.
    const Case cases[] = {
        {R"({"resized_capture_hotkey": 1e100})",
         "field 'resized_capture_hotkey': expected a whole number from -2147483648 to 2147483647, found 1e+100",
         [](const QLMSettingsData& s) { EXPECT_EQ(s.resized_capture_hotkey, 293); }},
        // A number names a member or is refused, so what is written back reads back.
        {R"({"transition_method": 293})",
         "field 'transition_method': expected a member of Default, Tween, None (its name or number), found 293",
         [](const QLMSettingsData& s) { EXPECT_EQ(s.transition_method, TransitionMethod::Tween); }},
        {R"({"popul_notify_style": 256})",
         "field 'popul_notify_style': expected a whole number from 0 to 255, found 256",
         [](const QLMSettingsData& s) { EXPECT_EQ(s.popul_notify_style, 1); }},
        {R"({"custom_global_assets_version": -1})",
         "field 'custom_global_assets_version': expected a whole number from 0 to 4294967295, found -1",
         [](const QLMSettingsData& s) { EXPECT_EQ(s.custom_global_assets_version, 4294967295u); }},
        {R"({"available_languages": ["Russian", "Klingon"]})",
         "field 'available_languages[1]': expected a member of None, Arabic,",
         [](const QLMSettingsData& s) {
             // The unknown name keeps its place as None instead of being dropped, so the list
             // still has two entries and later indices would not shift.
             EXPECT_EQ(s.available_languages, (std::vector<Language>{Language::Russian, Language::None}));
         }},
        {R"({"audio_groups": [{"isMusicLike": true, "volume_multiplier": "loud"}]})",
         "field 'audio_groups[0].volume_multiplier': expected a number, found \"loud\"",
         [](const QLMSettingsData& s) {
             // One group in the asset replaces all three default groups. Inside it the accepted
             // isMusicLike stays true, and the refused volume falls back to 1.0.
             ASSERT_EQ(s.audio_groups.size(), 1u);
             EXPECT_EQ(s.audio_groups[0], AudioGroupSettings(true, false, 1.0f));
         }},
        {R"({"localized_text_path": "LanguageText/Text"})", "field 'localized_text_path': expected an object",
         [](const QLMSettingsData& s) { EXPECT_EQ(s.localized_text_path, PathInfo("LanguageText/Text", "")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        QLMSettingsData data;
        // Position 1 is just after the opening brace, so a valid field goes in front of the bad
        // one. Parse still returns true: a refused field is no failure of the asset.
        ASSERT_TRUE(QLMSettings::Parse(std::string(c.asset).insert(1, R"("first_scene_name": "Map", )"), data));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("ProjectSettings: ") + c.error));
        c.kept(data);
        EXPECT_EQ(data.first_scene_name, "Map");
        // What is kept after a refusal must itself be readable, so the record is written, parsed
        // again and written once more, and the two texts must match.
        QLMSettingsData again;
        ASSERT_TRUE(QLMSettings::Parse(QLMSettings::Write(data), again));
        EXPECT_EQ(QLMSettings::Write(again), QLMSettings::Write(data));
        // Without this the next case would count this one's error as well.
        log.Clear();
    }
}

TEST_F(QLMSettingsTest, GlobalAssetsVersionAndItsFolder) {
    // With the custom version at 0 the number comes from this text: 2.10.5 gives 2105, the digits
    // with the dots taken out. Other custom values, such as 7, are used as they are, except for
    // the unset value 4294967295.
    engine::Application::SetVersion("2.10.5");
    QLMSettingsData data;
    data.custom_global_assets_version = 4294967295u;
    EXPECT_EQ(data.GlobalAssetsVersion(), 1u);
    EXPECT_EQ(data.GlobalAssetsVersionFolder(), "");
    data.custom_global_assets_version = 7;
    EXPECT_EQ(data.GlobalAssetsVersion(), 7u);
    data.custom_global_assets_version = 0;
    EXPECT_EQ(data.GlobalAssetsVersion(), 2105u);

    // The folder text follows the loaded settings.
    auto assets = UseOwnAssets();
    testing::WriteFile(assets / "ProjectSettings.json", R"({"custom_global_assets_version": 0})");
    EXPECT_EQ(QLMSettings::Settings().GlobalAssetsVersionFolder(), "2105");
}

TEST_F(QLMSettingsTest, AnalyticsIdFollowsThePlatform) {
    QLMSettingsData data;
    data.android_analytics_id = "and";
    data.ios_analytics_id = "ios";
    // The platform is looked up at the call, so one record gives three answers as it changes. A
    // platform with no id of its own gets an empty string.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(data.AnalyticsId(), "and");
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(data.AnalyticsId(), "ios");
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(data.AnalyticsId(), "");
}

// Three indices have fixed names. From 3 on the name is built from the index, so groups beyond the
// defaults can still be told apart.
TEST(AudioGroupSettingsTest, GroupNamesComeFromTheIndex) {
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(0), "FX");
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(1), "VOICE");
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(2), "MUSIC");
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(3), "Id 3");
}

}  // namespace
}  // namespace QLM
