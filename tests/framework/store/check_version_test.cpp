// The store version check against a loopback store: what each page does to the pending update,
// the update box, the day between downloads, and requests that never end.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/loop.h"
#include "engine/data/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/services/utils.h"
#include "framework/store/check_version_module.h"
#include "framework/store/store_fixture.h"
#include "framework/ui/warning_panel.h"

namespace QLM::testing {
namespace {

using engine::LogType;
using engine::Prefs;
using M = CheckVersionModule;

// The path the check has to ask for, query included. Routes and request counts are looked up by
// this exact text.
constexpr const char* kPage = "/store/apps/details?id=com.potionshop.witch&hl=en";
// One tick is 100 nanoseconds: 3600 seconds times 10,000,000 ticks.
constexpr std::int64_t kTicksPerHour = 36000000000LL;

// A store page as the store lays it out, with `version` after the marker.
std::string Page(const std::string& version) {
    // The number does not follow the marker directly. Several tags lie between, and the check has
    // to pass over them to reach it.
    return "<html><body><div class=\"hAyfc\"><div class=\"BgcNfc\">Current Version</div><span class=\"htlgb\">"
           "<div class=\"IQ1z0d\"><span class=\"htlgb\">" +
           version + "</span></div></span></div></body></html>";
}

// The stored form of a time `hours` ago.
std::string HoursAgo(std::int64_t hours) {
    return std::to_string(Utils::ToLocalBinary(Utils::UtcNowTicks() - hours * kTicksPerHour));
}

class CheckVersionTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The table and the tests below are built around this version: 1.0.5 is newer, 1.0.4 the
        // same and 1.0.3 older.
        engine::Application::SetVersion("1.0.4");
    }
    // A pending update to 1.0.5, found `hours` ago.
    void PendingUpdate(std::int64_t hours = 1) {
        Prefs::SetString(M::requereUpdateVersionPref, "1.0.5");
        Prefs::SetString(M::firstRequereUpdatePref, HoursAgo(hours));
    }
    // CheckVersion only starts the request, and the answer arrives in later frames. Tests that
    // expect no request call it directly and do not wait for an answer.
    void Check() {
        M::CheckVersion();
        StepUntilAnswered();
    }
    static WarningPanel* Box() { return WarningPanel::Agent(); }
};

struct PageCase {
    // Used as the test's name suffix, so it must be unique and made of letters, digits and
    // underscores. The test body also compares it with "newer" to decide whether the box is
    // expected.
    const char* name;
    nlohmann::json route;  // the store's reply
    bool pending_kept;     // the pending 1.0.5 and its first stamp stay
    const char* logged;    // the warning or error that says why; "" for an information line
};

class CheckVersionPageTest : public CheckVersionTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CheckVersionPageTest, EachReplyKeepsOrClearsThePendingUpdate) {
    const PageCase& c = GetParam();
    // The second value caps the size of a reply. At 4096 the version pages fit and the 5000 of
    // above_the_cap does not.
    FrameworkConfig::Set(Config(5, 4096));
    server.Route(kPage, c.route);
    PendingUpdate();
    // Read back instead of computed again, because a second HoursAgo call would give a slightly
    // later time and the comparison would fail.
    const std::string first = Prefs::GetString(M::firstRequereUpdatePref);

    Check();

    EXPECT_EQ(server.Requests(kPage), 1);
    EXPECT_EQ(Prefs::HasKey(M::requereUpdateVersionPref), c.pending_kept);
    EXPECT_EQ(Prefs::GetString(M::firstRequereUpdatePref), c.pending_kept ? first : "");
    EXPECT_EQ(WarningPanel::IsShown(), std::string(c.name) == "newer") << "only a found newer version shows the box";
    if (*c.logged)
        EXPECT_TRUE(log.Contains(LogType::Warning, c.logged) || log.Contains(LogType::Error, c.logged)) << c.logged;
    else
        EXPECT_TRUE(log.Contains(LogType::Log, "no update required."));
}

// The pending update stays when a newer version is found, and also when a version text is found
// but cannot be used. It is cleared when the store has the same or an older version, when no
// version is found and when the page cannot be loaded. 1.0.12 would parse, but its six characters
// are refused before that. In "v1.0.5" the text after the tag starts with a letter, so it does not
// count as a version.
INSTANTIATE_TEST_SUITE_P(
    Pages, CheckVersionPageTest,
    ::testing::Values(
        PageCase{"newer", {{"body", Page("1.0.5")}}, true, "Version in market: '1.0.5' need update."},
        PageCase{"same", {{"body", Page("1.0.4")}}, false, ""}, PageCase{"older", {{"body", Page("1.0.3")}}, false, ""},
        PageCase{"six_characters", {{"body", Page("1.0.12")}}, true, "Error: wrong version size 6 chars."},
        PageCase{"not_a_version", {{"body", Page("1.0.x")}}, true, "Error: '1.0.x' is not a version"},
        PageCase{"no_marker", {{"body", "<html>Version 1.0.5</html>"}}, false, "Error: not found version"},
        PageCase{"no_digit_after_a_tag", {{"body", Page("v1.0.5")}}, false, "Error: not found version"},
        PageCase{"not_found", {{"status", 404}}, false, "Check version on market failed! Error: HTTP 404"},
        PageCase{"empty", {{"body", ""}}, false, "Error: not found version"},
        PageCase{
            "above_the_cap", {{"size", 5000}}, false, "Check version on market failed! Error: the reply is larger"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckVersionTest, ANewerVersionIsStoredOnceAndItsBoxClosesOnCancel) {
    server.Body(kPage, Page("1.0.5"));
    Check();

    EXPECT_EQ(Prefs::GetString(M::requereUpdateVersionPref), "1.0.5");
    const std::string first = Prefs::GetString(M::firstRequereUpdatePref);
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(Prefs::GetString(M::dataLastCheckVersionPref).empty());
    ASSERT_TRUE(Box());
    // Finding the same version again must not renew the stamp, or the fourteen days before the
    // update is forced would start over.
    EXPECT_TRUE(M::CompareVersion("1.0.5"));
    EXPECT_EQ(Prefs::GetString(M::firstRequereUpdatePref), first) << "the first day of the pending update stays";

    // A Ref turns false once its object is destroyed, so it can be asked after the box has closed.
    // The 0.6 seconds leave time for the closing.
    engine::Ref<WarningPanel> box = Box();
    box->cancel_button->onClick.Invoke();
    Seconds(0.6f);
    EXPECT_FALSE(box);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

TEST_F(CheckVersionTest, WithinADayNothingIsSentAndAfterFourteenDaysCancelQuits) {
    server.Body(kPage, Page("1.0.5"));
    // The last check was two hours ago, less than a day, so the store is not asked. The pending
    // update is 15 * 24 = 360 hours old, past the fourteen days, which turns the box into a forced
    // one whose cancel button quits.
    Prefs::SetString(M::dataLastCheckVersionPref, HoursAgo(2));
    PendingUpdate(15 * 24);

    M::CheckVersion();
    Frames(3);

    EXPECT_EQ(server.Requests(kPage), 0);
    ASSERT_TRUE(Box()) << "the stored state shows the box";
    TapAt({20, 20});
    Seconds(0.6f);
    EXPECT_TRUE(Box()) << "a forced box ignores the background";
    Box()->cancel_button->onClick.Invoke();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(CheckVersionTest, OfflineTheStoredStateIsShownWithoutARequest) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The route would answer if asked, so the count of 0 shows that no request was made.
    server.Body(kPage, Page("1.0.5"));
    PendingUpdate();
    M::CheckVersion();
    Frames(3);
    EXPECT_EQ(server.Requests(kPage), 0);
    EXPECT_TRUE(Box());
}

TEST_F(CheckVersionTest, AnUnsetStoreAddressSendsNothingAndUsesTheStoredState) {
    FrameworkConfig::Set({});
    PendingUpdate();
    M::CheckVersion();
    // No frame has been stepped yet: with no address, the log line and the box come within the
    // call itself.
    EXPECT_TRUE(log.Contains(LogType::Log, "Check version on market: no store address is configured; nothing is sent"));
    EXPECT_EQ(engine::HttpClient::OpenRequests(), 0);
    EXPECT_TRUE(Box());
}

TEST_F(CheckVersionTest, TheCheckStartsOnTheNextFrameOnAndroidOnly) {
    server.Body(kPage, Page("1.0.4"));
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    M::StaticAwake();
    Frames(2);
    EXPECT_EQ(engine::HttpClient::OpenRequests(), 0);

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    M::StaticAwake();
    // StaticAwake only schedules the check, so no request may be open until a frame has run.
    EXPECT_EQ(engine::HttpClient::OpenRequests(), 0);
    Frames(1);
    EXPECT_EQ(engine::HttpClient::OpenRequests(), 1);
    StepUntilAnswered();
    EXPECT_EQ(server.Requests(kPage), 1);
}

TEST_F(CheckVersionTest, SilentAndDrippingStoresEndByTheTimeOutWhileFramesGoOn) {
    // A silent store never answers, while a dripping one keeps sending a little. The second shows
    // that the limit covers the whole request and not just the gaps between bytes.
    for (const char* kind : {"silent", "drip"}) {
        SCOPED_TRACE(kind);
        log.Clear();
        // A stamp left by the first round would put the second check within a day, and it would
        // send nothing.
        Prefs::DeleteKey(M::dataLastCheckVersionPref);
        FrameworkConfig::Set(Config(0.5f));
        server.Route(kPage, {{kind, true}});
        PendingUpdate();

        M::CheckVersion();
        const int frames = StepUntil([] { return engine::HttpClient::OpenRequests() == 0; });
        // Gives the check a chance to act on the ended request before the log and the stored state
        // are read.
        Frames(2);

        EXPECT_GT(frames, 10) << "the game kept running while it waited";
        EXPECT_TRUE(log.Contains(LogType::Warning, "Check version on market failed! Error:"));
        EXPECT_FALSE(Prefs::HasKey(M::requereUpdateVersionPref));
    }
}

TEST_F(CheckVersionTest, AQuitWithARequestOpenEndsItAtOnce) {
    server.Route(kPage, {{"silent", true}});
    PendingUpdate();
    M::CheckVersion();
    // The request has to be open when the quit comes, which the assertion after these frames makes
    // sure of.
    Frames(3);
    ASSERT_EQ(engine::HttpClient::OpenRequests(), 1);

    // The steady clock does not jump with changes to the system time. The one-second bound shows
    // that quitting does not wait for the silent store.
    const auto start = std::chrono::steady_clock::now();
    engine::Loop::Quit();

    EXPECT_EQ(engine::HttpClient::OpenRequests(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(Prefs::GetString(M::requereUpdateVersionPref), "1.0.5") << "a cancelled check is no failed one";
}

// ---- versions ----

TEST(CheckVersionOrderTest, VersionsAreTwoToFourDottedNumbersAndAMissingPartIsLower) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> parts;
    };
    // A part must consist of digits alone, so signs, spaces and empty parts refuse the whole text.
    // So does 99999999999, which does not fit an int. No partial result is returned.
    const Case cases[] = {
        {"1.2", std::vector<int>{1, 2}},
        {"1.0.12", std::vector<int>{1, 0, 12}},
        {"0.0.0.7", std::vector<int>{0, 0, 0, 7}},
        {"1", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1.0.x", std::nullopt},
        {"", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.", std::nullopt},
        {"-1.2", std::nullopt},
        {"+1.2", std::nullopt},
        {" 1.2", std::nullopt},
        {"1.99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckVersionModule::ParseVersion(c.text), c.parts);
    }
    // Vectors compare element by element and a shorter one that matches so far is lower, so {1, 2}
    // comes before {1, 2, 0}. Numbers also put 9 before 10, where text would order them the other
    // way.
    EXPECT_LT(*CheckVersionModule::ParseVersion("1.2"), *CheckVersionModule::ParseVersion("1.2.0"));
    EXPECT_LT(*CheckVersionModule::ParseVersion("1.0.9"), *CheckVersionModule::ParseVersion("1.0.10"));
}

TEST_F(CheckVersionTest, Version12AgainstTheStores120IsPending) {
    engine::Application::SetVersion("1.2");
    EXPECT_TRUE(M::CompareVersion("1.2.0"));
    EXPECT_TRUE(M::IsAvailableUpdateApp());
    // The stored 1.2.0 is still there, but it is compared with the running version at each call,
    // so an application that has been updated no longer counts as behind.
    engine::Application::SetVersion("1.2.0");
    EXPECT_FALSE(M::IsAvailableUpdateApp());
}

TEST_F(CheckVersionTest, AnOwnVersionThatIsNoVersionChangesNothing) {
    // With no usable version of its own the application cannot be compared. The call returns
    // false, the pending update stays stored, and no update is offered from it.
    engine::Application::SetVersion("build-7");
    PendingUpdate();
    EXPECT_FALSE(M::CompareVersion("1.0.5"));
    EXPECT_TRUE(log.Contains(LogType::Error, "'build-7' is not a version"));
    EXPECT_EQ(Prefs::GetString(M::requereUpdateVersionPref), "1.0.5");
    EXPECT_FALSE(M::IsAvailableUpdateApp());
}

}  // namespace
}  // namespace QLM::testing
