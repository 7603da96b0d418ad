// The shipped game's start: the first transition preloads the English text table.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "localization/localization_manager.h"
#include "headless_driver.h"
#include "services/ads/ads_manager.h"
#include "support/temp_folder.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

using ShippedTextsTest = AppTest;

TEST_F(ShippedTextsTest, TheStartPreloadsTheEnglishTableWithoutWarnings) {
    testsupport::TempFolder data("shipped_texts");
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    Options options;
    options.headless = true;
    options.frames = 90;  // the start scene and the first transition
    options.data_dir = data.Root().string();

    EXPECT_EQ(RunHeadless(options), 0);

    EXPECT_EQ(QLM::LocalizationManager::loaded_text_lang(), QLM::Language::English);
    EXPECT_EQ(QLM::LocalizationManager::GetString("quit_dialogue", ""), "Do you want to quit ?");
    EXPECT_EQ(QLM::LocalizationManager::GetString("play_btn", ""), "Play");
    for (const auto& e : logs.entries) {
        // The banner's place is remembered with a warning until the ads manager exists (5 s in).
        if (e.message.starts_with(QLM::AdsManager::log_tag)) continue;
        EXPECT_NE(e.type, engine::LogType::Warning) << e.message;
    }
    EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace app
