/*
 * Checks the path of a notification from builder to platform plug-in, and from there to the file
 * in which the simulated plug-in keeps its records. The clock is pinned and the time zone fixed,
 * so each expected time is an exact number of milliseconds. Tests of the calling side register a
 * fake plug-in that notes method names and records; the last two install the simulated one and
 * read its file. A first failure is remembered in static state, so a test that goes on after one
 * must call NativeNotifications::Reset.
 */
#include "services/notifications/native_notifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/prefs.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/android_player.h"
#include "engine/platform/simulated_notifications.h"
#include "engine/platform/wall_clock.h"
#include "services/notifications/notification_builder.h"
#include "services/services_fixture.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace QLM {
namespace {

namespace fs = std::filesystem;
using engine::AndroidArgs;
using engine::AndroidBridge;
using engine::AndroidValue;
using Json = nlohmann::json;

// Berlin's rules, written out so no zone database is needed: CET, CEST from the last Sunday of
// March to the last Sunday of October.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr std::int64_t kJune10Noon = 1781092800000;  // 2026-06-10 12:00 UTC

class NotificationsTest : public testing::ServicesTest<> {
protected:
    // The zone must be set before the C library rereads it with tzset, and all of this before a
    // test computes a local time. Data goes to a temporary folder, so no run sees another's files.
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Application::SetDataDir(data_.String());
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        tz_.emplace("TZ", kBerlin);
        ::tzset();
        engine::WallClock::Pin(kJune10Noon);
        engine::AndroidPlayer::Install();
    }
    void TearDown() override {
        // The variable is put back first, since tzset takes over whatever it holds at that moment;
        // in the other order later tests would keep Berlin's rules.
        tz_.reset();
        ::tzset();
        ServicesTest::TearDown();
    }

    // A plug-in that writes down what it was asked; `fail` makes initNotification throw.
    void FakePlugin(bool fail = false) {
        for (const char* method : {"initNotification", "cancelObsoleteNotifications", "getAllSavedNotificationsString"})
            AndroidBridge::RegisterMethod(NativeNotifications::kClassPath, method, [this, method, fail](const AndroidArgs& args) {
                // Noted before the throw, so a failed attempt still counts as a call while adding
                // no record.
                calls.push_back(method);
                if (std::string(method) == "initNotification") {
                    if (fail) throw std::runtime_error("plug-in broke");
                    records.push_back(Json::parse(std::get<std::string>(args.at(1))));
                }
                return AndroidValue(std::string("listed"));
            });
    }
    void RealPlugin() { engine::SimulatedNotifications::Install(NativeNotifications::kClassPath); }
    // Throws if the plug-in has written no file yet, so call it only once there is something
    // stored.
    Json Stored() const {
        std::ifstream in(data_ / engine::SimulatedNotifications::kFileName);
        return Json::parse(in);
    }
    // Replaces the id drawn by the constructor; -1 puts it back to unset, and the build then draws
    // one.
    static NativeNotifications::Builder Record(std::int32_t id, std::int64_t target, std::int64_t repeat = 0) {
        NativeNotifications::Builder b("Title", "Message");
        b.id = id;
        b.targetTime = target;
        b.repeatRate = repeat;
        return b;
    }
    // A reminder on its own object, as the scene gives it: tomorrow at `minutes`.
    NotificationBuilder* Reminder(std::int32_t id, std::int64_t minutes, std::int64_t repeat,
                                  std::vector<NotificationBuilder::LocalizedNotify> texts) {
        auto* go = engine::GameObject::Create("DailyReminder");
        // Switched off before the component is added, so the three-second wait cannot begin until
        // a test switches the object on. Build can still be called directly.
        go->SetActive(false);
        auto* reminder = go->AddComponent<NotificationBuilder>();
        reminder->info.id = id;
        reminder->info.targetTime = minutes;
        reminder->info.repeatRate = repeat;
        reminder->localizedText = std::move(texts);
        return reminder;
    }

    std::vector<std::string> calls;
    std::vector<Json> records;
    testsupport::TempFolder data_{"data"};
    std::optional<testsupport::ScopedEnv> tz_;
};

// Russian comes first, so a title of "Hello" proves that English was chosen and not simply the
// first entry.
const std::vector<NotificationBuilder::LocalizedNotify> kTexts = {
    {engine::SystemLanguage::Russian, "Привет", "Зелья ждут"}, {engine::SystemLanguage::English, "Hello", "Potions wait"}};

// ---- the record ----

TEST_F(NotificationsTest, TheRecordIsSentWithItsTwelveKeysInOrder) {
    NativeNotifications::Builder record("Title", "Message");
    EXPECT_GE(record.id, 50);
    EXPECT_LE(record.id, 1499);
    record.id = 7;
    record.DelaySeconds(10);
    EXPECT_EQ(record.targetTime, kJune10Noon + 10000);
    // Compared as text because key order is part of the check, and a parsed object would sort its
    // keys. The time is the pinned noon plus 10 times 1000 ms.
    EXPECT_EQ(record.ToJson(),
              R"({"id":7,"title":"Title","message":"Message","targetTime":1781092810000,"repeatRate":0,"intentInfo":"",)"
              R"("sound":1,"visibleIcon":1,"url":"","backgroundName":"qlm_style_1","smallIconName":"ic_notify_small_gamepad",)"
              R"("styleName":"qlm_notification_default"})");
    NativeNotifications::Builder blank;
    EXPECT_EQ(blank.id, -1);
    EXPECT_EQ(blank.targetTime, 0);
}

TEST_F(NotificationsTest, TheReminderIsForTomorrowAtTenAcrossADaylightSavingChange) {
    FakePlugin();
    // The target is 10:00 local time on the next day, given as 600 minutes. In June, noon UTC is
    // 14:00 in Berlin and 20 hours remain. In March it is 13:00, but the lost hour leaves 20 and
    // not 21; in October it is 14:00 and the extra hour makes 21. Plain addition of a fixed number
    // of hours would miss the last two.
    const struct {
        const char* day;
        std::int64_t now;
        std::int64_t target;
    } cases[] = {
        {"summer", kJune10Noon, 1781164800000},          // 2026-06-11 08:00 UTC, CEST
        {"into summer time", 1774699200000, 1774771200000},  // 2026-03-29 08:00 UTC, the night lost an hour
        {"into winter time", 1792843200000, 1792918800000},  // 2026-10-25 09:00 UTC, the night gained one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        records.clear();
        engine::WallClock::Pin(c.now);
        Reminder(-1, 600, 0, kTexts)->Build();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["targetTime"], c.target);
    }
}

// ---- the plug-in's use ----

TEST_F(NotificationsTest, TheFirstBuildOfAnInstallationCancelsTheObsoleteOnesFirst) {
    FakePlugin();
    // The constructor sets no target time, so this build fails, yet the cleanup has run and is
    // marked as done before that check.
    NativeNotifications::Builder no_time("Title", "Message");
    EXPECT_FALSE(no_time.Build());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NativeNotifications: Unable to build a notification without target time."));
    EXPECT_EQ(calls, (std::vector<std::string>{"cancelObsoleteNotifications"}));
    EXPECT_EQ(engine::Prefs::GetInt(NativeNotifications::kObsoleteKey), 1);

    EXPECT_TRUE(Record(-1, kJune10Noon + 1000).Build());
    EXPECT_TRUE(Record(5, kJune10Noon + 1000).Build());
    EXPECT_EQ(calls, (std::vector<std::string>{"cancelObsoleteNotifications", "initNotification", "initNotification"}));
    EXPECT_GE(records[0]["id"].get<int>(), 50) << "an unset id is drawn";
    EXPECT_EQ(records[1]["id"], 5);
}

TEST_F(NotificationsTest, TheFirstFailureStopsThePlugInForTheRun) {
    engine::Prefs::SetInt(NativeNotifications::kObsoleteKey, 1);
    EXPECT_FALSE(Record(3, kJune10Noon + 1000).Build());
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::string("NativeNotifications: ") + NativeNotifications::kClassPath + " class not found"));
    EXPECT_FALSE(NativeNotifications::valid_class());
    // Registering the class now changes nothing: the earlier failure is remembered, and no call is
    // made until Reset.
    FakePlugin();
    EXPECT_FALSE(Record(3, kJune10Noon + 1000).Build());
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
    EXPECT_TRUE(calls.empty());

    NativeNotifications::Reset();
    FakePlugin(true);
    EXPECT_FALSE(Record(3, kJune10Noon + 1000).Build());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NativeNotifications: Exeption in method initNotification with 2 args\n"));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "plug-in broke"));
    EXPECT_FALSE(Record(3, kJune10Noon + 1000).Build());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NotificationsTest, OffAndroidNothingReachesThePlugIn) {
    FakePlugin();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Record(3, kJune10Noon + 1000).Build());
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
    EXPECT_TRUE(calls.empty());
    // The reminder does not even wait.
    Reminder(1, 600, 0, kTexts)->GetGameObject()->SetActive(true);
    Seconds(4);
    EXPECT_TRUE(calls.empty());
}

// ---- the scene's reminder ----

TEST_F(NotificationsTest, ARepeatingReminderIsMarkedOnlyOnceThePlugInTookIt) {
    FakePlugin(true);
    Reminder(7, 600, 86'400'000, kTexts)->Build();
    EXPECT_FALSE(engine::Prefs::HasKey("BuildNotify_7")) << "no mark for a failed attempt";

    // The failure above has shut the plug-in off for the run, so without this the next build would
    // not reach it.
    NativeNotifications::Reset();
    calls.clear();
    FakePlugin();
    Reminder(7, 600, 86'400'000, kTexts)->Build();
    EXPECT_EQ(engine::Prefs::GetString("BuildNotify_7"), "1");
    // A new object with the same id, so only the stored mark can hold it back.
    Reminder(7, 600, 86'400'000, kTexts)->Build();
    EXPECT_EQ(records.size(), 1u) << "scheduled once per installation";
    EXPECT_EQ(records[0]["repeatRate"], 86'400'000);
}

TEST_F(NotificationsTest, ItIsBuiltThreeSecondsAfterItsObjectIsMade) {
    FakePlugin();
    Reminder(1, 600, 0, kTexts)->GetGameObject()->SetActive(true);
    // 2.9 seconds is just short of the wait and 0.2 more makes 3.1, just past it.
    Seconds(2.9f);
    EXPECT_TRUE(records.empty());
    Seconds(0.2f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["title"], "Hello");
}

TEST_F(NotificationsTest, TheTextIsTheSystemLanguagesElseEnglishElseTheFirst) {
    using L = engine::SystemLanguage;
    const NotificationBuilder::LocalizedNotify russian{L::Russian, "ru", ""}, english{L::English, "en", ""};
    // The first case lists Russian second, so a match of language must win over order. German has
    // no text and falls to English, then to the first entry, then to none.
    const struct {
        L language;
        std::vector<NotificationBuilder::LocalizedNotify> texts;
        const char* chosen;  // none: no entry
    } cases[] = {
        {L::Russian, {english, russian}, "ru"},
        {L::German, {russian, english}, "en"},
        {L::German, {russian}, "ru"},
        {L::German, {}, nullptr},
    };
    for (const auto& c : cases) {
        NotificationBuilder* reminder = Reminder(1, 600, 0, c.texts);
        const auto* text = reminder->SelectText(c.language);
        if (!c.chosen) EXPECT_EQ(text, nullptr);
        else ASSERT_TRUE(text) << c.chosen;
        if (text) EXPECT_EQ(text->title, c.chosen);
    }
    FakePlugin();
    Reminder(1, 600, 0, {})->Build();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "NotificationBuilder: localized text for not found."));
    EXPECT_TRUE(records.empty());
}

// ---- the simulated plug-in ----

TEST_F(NotificationsTest, ThePlugInKeepsOneRecordPerIdAndDropsTheDueOnes) {
    RealPlugin();
    engine::Prefs::SetInt(NativeNotifications::kObsoleteKey, 1);
    ASSERT_TRUE(Record(1, kJune10Noon + 60'000).Build());
    ASSERT_TRUE(Record(2, kJune10Noon + 120'000, 86'400'000).Build());
    ASSERT_TRUE(Record(1, kJune10Noon + 180'000).Build());  // replaces the first
    Json stored = Stored();
    ASSERT_EQ(stored["notifications"].size(), 2u);
    EXPECT_EQ(stored["notifications"][0]["record"]["targetTime"], kJune10Noon + 180'000);
    // 12:03 UTC is 14:03 in Berlin's summer time; the new record stands in the first place and not
    // at the end of the list.
    EXPECT_EQ(stored["notifications"][0]["fireLocalTime"], "2026-06-10 14:03");
    EXPECT_EQ(NativeNotifications::GetAllNotifications(),
              "Id 1: Title | Message at 2026-06-10 14:03\nId 2: Title | Message at 2026-06-10 14:02, every 86400000 ms");

    // Ten minutes on, it is 12:10 UTC and both times have passed, 12:03 for id 1 and 12:02 for id
    // 2. Only the repeat rate saves the second.
    engine::WallClock::Advance(600'000);
    NativeNotifications::CancelObsoleteNotifications();
    stored = Stored();
    ASSERT_EQ(stored["notifications"].size(), 1u) << "the due one goes, the repeating one stays";
    EXPECT_EQ(stored["notifications"][0]["record"]["id"], 2);
}

TEST_F(NotificationsTest, ADamagedFileIsKeptAsideAndThePlugInStartsEmpty) {
    RealPlugin();
    engine::Prefs::SetInt(NativeNotifications::kObsoleteKey, 1);
    // This is valid JSON, but the record is a number and not an object, so the plug-in must check
    // the shape as well as the syntax.
    testsupport::WriteFile(data_ / engine::SimulatedNotifications::kFileName, R"({"version": 1, "notifications": [{"record": 3}]})");
    EXPECT_EQ(NativeNotifications::GetAllNotifications(), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "notifications.json is damaged; kept as"));
    EXPECT_TRUE(fs::exists(data_ / "notifications.json.damaged"));
    ASSERT_TRUE(Record(4, kJune10Noon + 1000).Build());
    EXPECT_EQ(Stored()["notifications"].size(), 1u);
}

}  // namespace
}  // namespace QLM
