/*
 * Checks the version number and the store links that ConstSettings builds. The links depend on the
 * platform, identifier and track id source set just before each call, so the order of the
 * statements matters.
 */
#include "framework/services/const_settings.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "framework/framework_fixture.h"

namespace QLM {
namespace {

using engine::Application;
using engine::RuntimePlatform;

using ConstSettingsTest = testing::FrameworkTest;

// The digits are joined and read as one number, so 2.10.5 gives 2105. Text without digits gives 1,
// and so does a number above the 32-bit maximum: 4294967295 is kept, 4294967296 is not.
TEST_F(ConstSettingsTest, VersionNumbersJoinTheDigits) {
    struct Case {
        const char* text;
        std::uint32_t number;
    } cases[] = {
        {"2.10.5", 2105}, {"1.2.3", 123}, {"", 1}, {"beta", 1}, {"v7", 7}, {"4294967295", 4294967295u}, {"4294967296", 1},
        {"99999999999999999999", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ConstSettings::GetVersionNumber(c.text), c.number) << c.text;
    Application::SetVersion("1.0.4");
    EXPECT_EQ(ConstSettings::GetVersionNumber(), 104u);
}

TEST_F(ConstSettingsTest, MarketLinksPerPlatform) {
    Application::SetIdentifier("com.potionshop.witch");
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(),
              "market://details?id=com.potionshop.witch&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqlm_referral");
    // With an empty source the whole referrer is left out, even though a medium and a campaign are
    // given.
    EXPECT_EQ(ConstSettings::GetUTMLink("com.a", "", "m", "c", "b"), "market://details?id=com.a");

    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ConstSettings::GetMarketURL("123"), "https://apps.apple.com/us/app/id123");
    // Here an empty medium drops only its own parameter; source and campaign stay.
    EXPECT_EQ(ConstSettings::GetUTMLink("123", "src", "", "camp", "com.b"),
              "https://qlm.page.link/?link=https://apps.apple.com/us/app/id123&ibi=com.b&isi=123&utm_source=src"
              "&utm_campaign=camp&efr=1");
    ConstSettings::SetTrackIdSource([](const std::string&) { return std::string("987"); });
    EXPECT_EQ(ConstSettings::GetApplicationAlias(), "987");

    Application::SetPlatform(RuntimePlatform::WindowsPlayer);
    EXPECT_EQ(ConstSettings::GetMarketURL("com.a"), "");
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(ConstSettings::GetUTMLink("com.a", "s", "m", "c", ""), "market://details?id=com.a");

    // Hides the fixture's `log` for the rest of the test, so only messages from here on can match.
    engine::ScopedLogCapture log;
    EXPECT_EQ(ConstSettings::GetMarketURL("x"), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ConstSettings: GetMarketURL( app_alias ) is empty"));
}

}  // namespace
}  // namespace QLM
