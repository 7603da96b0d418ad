/*
 * Checks the Utils helpers and CatchedException, largely as tables of inputs and expected results.
 * Time stamps travel through Prefs as decimal text: one helper writes them, and another reads them
 * back to tell whether a span has passed, or returns the caller's default when the text is
 * unusable. Tests that need prefs, the log or game objects use the framework fixture, the others
 * are plain. The enum tables have to stand before the first ToEnum call, since C++ requires a
 * specialisation to be declared before it is first used.
 */
#include "framework/services/utils.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/prefs.h"
#include "engine/platform/wall_clock.h"
#include "framework/framework_fixture.h"
#include "framework/services/catched_exception.h"

// The scene names as the scene switcher numbers them, and a flags type.
enum class Scenes { None = 0, MainMenu = 1, RateMeScene = 2, Map = 5 };
// Powers of two, so that names in a list combine without overlapping: Small and Rewarded give 1 +
// 4 = 5.
enum class Flags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4 };

template <>
struct engine::EnumInfo<Scenes> {
    static constexpr EnumEntry<Scenes> entries[] = {
        {Scenes::None, "None"}, {Scenes::MainMenu, "MainMenu"}, {Scenes::RateMeScene, "RateMeScene"}, {Scenes::Map, "Map"}};
};
template <>
struct engine::EnumInfo<Flags> {
    static constexpr EnumEntry<Flags> entries[] = {
        {Flags::None, "None"}, {Flags::Small, "Small"}, {Flags::Interstitial, "Interstitial"}, {Flags::Rewarded, "Rewarded"}};
};

namespace QLM {
namespace {

using testing::FrameworkTest;

class UtilsTest : public FrameworkTest {};

// Case and surrounding spaces do not matter, and digits are taken as the value itself. A name has
// to match as a whole, so "Map2" falls back to the default instead of being read as Map.
TEST(UtilsEnumTest, ToEnumParsesNamesInAnyCaseNumbersAndLists) {
    struct Case {
        const char* text;
        Scenes expected;
    } cases[] = {
        {"map", Scenes::Map},        {"Map", Scenes::Map},        {" MAINMENU ", Scenes::MainMenu},
        {"5", Scenes::Map},          {"InitScene", Scenes::None}, {"", Scenes::None},
        {"Map2", Scenes::None},      {"RateMeScene", Scenes::RateMeScene},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ToEnum(c.text, Scenes::None), c.expected) << c.text;
    EXPECT_EQ(Utils::ToEnum("nope", Scenes::MainMenu), Scenes::MainMenu);
    EXPECT_EQ(Utils::ToEnum("Small, rewarded", Flags::None), static_cast<Flags>(5));
    // One unknown name spoils the whole list: the result is the default, not the Small that could
    // be read.
    EXPECT_EQ(Utils::ToEnum("Small,Nope", Flags::Interstitial), Flags::Interstitial);

    std::set<std::string> names;
    Utils::Add(names, Scenes::Map);
    EXPECT_EQ(names, (std::set<std::string>{"Map"}));
}

// The stored form of a time stamp is data of earlier runs: it must not change.
TEST(UtilsTimeTest, TheStoredFormIsTheLocalKindDateBinary) {
    constexpr std::int64_t k2020Utc = 637134336000000000LL;  // 2020-01-01 00:00:00 UTC in ticks
    // The local kind sets the top bit, which as a signed number subtracts 2^63: 637134336000000000
    // - 9223372036854775808 = -8586237700854775808.
    EXPECT_EQ(std::to_string(Utils::ToLocalBinary(k2020Utc)), "-8586237700854775808");
    EXPECT_EQ(Utils::UtcTicksFromBinary(Utils::ToLocalBinary(k2020Utc)), k2020Utc);
    // UTC-marked (top bits 0 and 1) and unmarked stamps read as UTC ticks too.
    EXPECT_EQ(Utils::UtcTicksFromBinary(k2020Utc | (std::int64_t{1} << 62)), k2020Utc);
    EXPECT_EQ(Utils::UtcTicksFromBinary(k2020Utc), k2020Utc);
}

TEST_F(UtilsTest, HasTimePassedReadsWhatSetCurrentTimeToPrefWrote) {
    const std::string key = "dateVersLastCheck";
    // Nothing is stored under the key yet, so the third argument decides, whatever the span.
    EXPECT_TRUE(Utils::HasTimePassed(key, 1, true));
    EXPECT_FALSE(Utils::HasTimePassed(key, 1, false));

    int saves = engine::Prefs::SaveCount();
    Utils::SetCurrentTimeToPref(key);
    std::string stored = engine::Prefs::GetString(key);
    ASSERT_FALSE(stored.empty());
    // The top bit of the local form makes the number negative, so its text starts with a minus
    // sign.
    EXPECT_EQ(stored[0], '-');
    // Ticks are 100 ns long, so the tolerance of 50,000,000 allows five seconds between writing
    // and checking.
    EXPECT_NEAR(static_cast<double>(Utils::UtcTicksFromBinary(std::stoll(stored))),
                static_cast<double>(Utils::UtcNowTicks()), 50'000'000.0);
    EXPECT_FALSE(Utils::HasTimePassed(key, 1, true));
    // A negative span is already over for a stamp written just now, and the default of false shows
    // that the answer comes from the stamp.
    EXPECT_TRUE(Utils::HasTimePassed(key, TimeSpan(-1), false));
    // The save is counted after a frame has gone by: writing the stamp costs exactly one.
    Frames(1);
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + 1);

    // A day and a minute in ticks. The two real stamps lie a minute either side of one day, and
    // their default is the opposite of the expected answer, so falling back to it would fail the
    // test.
    constexpr std::int64_t kDay = 864000000000LL, kMinute = 600000000LL;
    struct Case {
        std::string text;
        bool def;
        bool expected;
    } cases[] = {
        {std::to_string(Utils::ToLocalBinary(Utils::UtcNowTicks() - kDay - kMinute)), false, true},
        {std::to_string(Utils::ToLocalBinary(Utils::UtcNowTicks() - kDay + kMinute)), true, false},
        {"", true, true},
        {"", false, false},
        {"12x", true, true},
        {"not a time", false, false},
    };
    for (const auto& c : cases) {
        engine::Prefs::SetString(key, c.text);
        EXPECT_EQ(Utils::HasTimePassed(key, 1, c.def), c.expected) << c.text;
    }
}

// Removal can join the text around it into a new reference, and that one goes too: "&&#1;#2;x"
// becomes "&#2;x" and then "x". Without a closing semicolon the rest stays as it is.
TEST(UtilsTextTest, UnencodeHtmlRemovesNumericReferencesAndStopsAtAnUnclosedOne) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"A&#39;B", "AB"},         {"&#1;&#2;", ""},         {"&&#1;#2;x", "x"},   {"A&#39B", "A&#39B"},
        {"a&#1;b&#2", "ab&#2"},    {"plain & text;", "plain & text;"}, {"&#;", ""},  {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::UnencodeHtml(c.in), c.out) << c.in;
}

// Counts are in code points, lengths in UTF-8 bytes. The text with the pumpkin has 1 + 2 + 4 + 1 =
// 8 bytes but four code points, so a cut at three keeps seven bytes.
TEST(UtilsTextTest, CutsCountCodePointsAndNeverSplitOne) {
    struct Case {
        const char* in;
        size_t count;
        size_t length;
        const char* cut3;
    } cases[] = {
        {"abcdef", 6, 6, "abc"}, {"жжжж", 4, 8, "жжж"}, {"aж🎃b", 4, 8, "aж🎃"}, {"", 0, 0, ""}, {"ab", 2, 2, "ab"},
        {"\x80\x80" "a", 2, 3, "\x80\x80" "a"},  // a stray continuation byte leads; the next ones follow it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::CodePointCount(c.in), c.count) << c.in;
        EXPECT_EQ(std::string(c.in).size(), c.length) << c.in;
        EXPECT_EQ(Utils::CutCodePoints(c.in, 3), c.cut3) << c.in;
    }
}

TEST(UtilsTextTest, PercentEncodeKeepsOnlyTheUnreservedCharacters) {
    EXPECT_EQ(Utils::PercentEncode("com.witch_app-1~"), "com.witch_app-1~");
    EXPECT_EQ(Utils::PercentEncode("a b&c=d/e?f#g%"), "a%20b%26c%3Dd%2Fe%3Ff%23g%25");
    // The encoding works byte by byte, so a two-byte letter becomes two escapes.
    EXPECT_EQ(Utils::PercentEncode("ж"), "%D0%B6");
}

TEST_F(UtilsTest, TimeStampsFollowThePinnedWallClock) {
    engine::WallClock::Pin(1'800'000'000'000);
    Utils::SetCurrentTimeToPref("stamp");
    // One second short of two days. The next step of two seconds passes the limit by one second,
    // and both defaults are the opposite of the expected result.
    engine::WallClock::Advance(2LL * 24 * 3600 * 1000 - 1000);
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2, true));
    engine::WallClock::Advance(2000);
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 2, false));
    // The pinned clock is global, so it is released for the tests that follow.
    engine::WallClock::Unpin();
}

TEST_F(UtilsTest, ListTools) {
    EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"a", "b"}), "Length = 2\n0:\ta\n1:\tb\n");
    EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 7), (std::vector<int>{7}));
    EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{1, 2}, 7), (std::vector<int>{1, 2, 7}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Utils::GetRandomElement(std::vector<int>{42}), 42);

    // An empty list has no element to return, so the type's default comes back along with one
    // error in the log.
    EXPECT_EQ(Utils::GetRandomElement(std::vector<int>{}), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    // With true the shuffle works on a copy and leaves the list alone; with false it reorders the
    // list itself and returns that same order. Sorting the copy proves it is a permutation,
    // whatever the random draw.
    std::vector<int> copy = Utils::Shuffle(items, true);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, items);
    std::vector<int> in_place = Utils::Shuffle(items, false);
    EXPECT_EQ(in_place, items);
    std::vector<int> single{9};
    Utils::ShuffleThis(single);
    EXPECT_EQ(single, (std::vector<int>{9}));
}

TEST(UtilsFadeTest, CalcMultiplierIsTheRatePerSecond) {
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1.0f, 0.0f, 0.5f), 2.0f);
    // A duration of zero gives a rate of zero, so callers get no division by zero.
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.2f, 0.7f, 0.0f), 0.0f);
    // For vectors the distance counts: (3, 4, 0) is 5 long, and over 2 s that makes 2.5 per
    // second.
    EXPECT_FLOAT_EQ(Utils::CalcMultiplier(engine::Vector3(0, 0, 0), engine::Vector3(3, 4, 0), 2.0f), 2.5f);
}

TEST(CatchedExceptionTest, MessageNamesThePrefixTypeAndMessageAndTheTraceIsCleaned) {
    const std::string frame = " (at <00000000000000000000000000000000>:0)";
    engine::InvalidOperationException inner("bad state", "Step()" + frame + "\nRun()" + frame);
    CatchedException e("SafeEvent", inner);
    EXPECT_EQ(e.Message(), "SafeEvent InvalidOperationException - bad state");
    // The empty address suffix is cut from each frame, and a line of "^^^" marks where the inner
    // trace ends; an exception without a trace leaves just that mark.
    EXPECT_EQ(e.StackTrace(), "Step()\nRun()\n^^^");
    EXPECT_EQ(CatchedException("X", std::runtime_error("r")).StackTrace(), "^^^");
}

}  // namespace
}  // namespace QLM

using UtilsClipLengthTest = QLM::testing::FrameworkTest;

TEST_F(UtilsClipLengthTest, FirstClipOfThatNameOrZeroWithTheError) {
    engine::ScopedLogCapture log;
    auto controller = engine::AnimatorController::FromJson(
        engine::Json::parse(R"({"clips": [{"name": "talk", "length": 0.6}, {"name": "idle", "length": 2.0}],
                                "layers": [{"name": "Base Layer", "default": "idle",
                                            "states": [{"name": "idle", "clip": "idle"}]}]})"),
        "test");
    engine::GameObject* go = engine::GameObject::Create("Plompi");
    auto* animator = go->AddComponent<engine::Animator>();
    // The animator gets a raw pointer while the local variable keeps ownership, so the controller
    // has to stay alive through the lookups below.
    animator->SetRuntimeAnimatorController(controller.get());
    // No state plays "talk", so the search goes through the controller's clips and not its states.
    EXPECT_FLOAT_EQ(QLM::Utils::GetClipLength(animator, "talk"), 0.6f);
    // Clip names are case-sensitive. A miss gives 0 and an error naming the object, so a caller
    // that waits for the clip's length would not wait at all.
    EXPECT_FLOAT_EQ(QLM::Utils::GetClipLength(animator, "Talk"), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Animator [Plompi] have no clip with name: Talk"));
}
