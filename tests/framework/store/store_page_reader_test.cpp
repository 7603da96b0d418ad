// Reading store replies: UTF-8 decoding, the bounded windows of large pages, markers without
// their terminators, the description cut, and account paths from hostile pages.
#include "framework/store/store_page_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "framework/framework_fixture.h"
#include "framework/services/utils.h"

namespace QLM::testing {
namespace {

using R = StorePageReader;

// The replacement character U+FFFD in UTF-8, three bytes long. As a plain pointer it needs a
// std::string on one side before it can be joined with +.
constexpr const char* kFffd = "\xEF\xBF\xBD";

// An Android details page with every field the reader looks for.
std::string AppPage(const std::string& description = "A witch's shop.") {
    // The icon's tag must not open the page: a tag at offset zero counts as no icon, as a test
    // below shows. Here the head element comes before it.
    return "<html><head><meta itemprop=\"description\" content=\"" + description +
           "\"></head><body><img src=\"https://img/icon.png\" alt=\"\">"
           "<h1 class=\"t\" itemprop=\"name\"><span>Potion &#39;Shop&#39;</span></h1>"
           "<a href=\"/store/apps/dev?id=555\">Maker</a>"
           "<button data-screenshot-item-index=\"0\"><img srcset=\"https://img/shot1.png 2x\"></button>"
           "<meta itemprop=\"description\" content=\"" +
           description +
           "\">"
           "<div>Current Version</div><span><div><span>1.0.5</span></div></span></body></html>";
}

TEST(StorePageReaderTest, DecodingReplacesBrokenAndCutSequences) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    // Each byte that cannot belong to a valid character gives its own mark. C0 can't start a
    // sequence, so the overlong pair gives two; ED can't be followed by A0, so the surrogate gives
    // three; F4 90 would pass U+10FFFF, so that case gives four. A sequence cut by the end of
    // input gives a single mark.
    const Case cases[] = {
        {"ascii", "abc", "abc"},
        {"two_and_three_bytes", "\xD0\xB6\xE2\x82\xAC", "\xD0\xB6\xE2\x82\xAC"},
        {"four_bytes", "\xF0\x9F\x8E\x83", "\xF0\x9F\x8E\x83"},
        {"cut_at_the_end", "a\xD0", std::string("a") + kFffd},
        {"lone_continuation", "\xB6z", std::string(kFffd) + "z"},
        {"overlong", "\xC0\xAF", std::string(kFffd) + kFffd},
        {"surrogate", "\xED\xA0\x80", std::string(kFffd) + kFffd + kFffd},
        {"above_the_range", "\xF4\x90\x80\x80", std::string(kFffd) + kFffd + kFffd + kFffd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(R::Decode(c.bytes), c.text);
    }
    // The arguments are offset and length in bytes. Bytes 2 and 3 form one character, so a slice
    // from 3 takes its second half and then "cd". The literal is split because "c" and "d" are hex
    // digits and would otherwise extend the \xB6 escape.
    EXPECT_EQ(R::DecodeSlice("ab\xD0\xB6"
                             "cd",
                             3, 3),
              std::string(kFffd) + "cd")
        << "a slice that starts inside a character";
    // Three bytes from the start take "ab" and only the first half of the character, which becomes
    // one mark.
    EXPECT_EQ(R::DecodeSlice("ab\xD0\xB6"
                             "cd",
                             0, 3),
              std::string("ab") + kFffd)
        << "a slice that ends inside one";
    EXPECT_EQ(R::DecodeSlice("abc", 10, 5), "") << "offsets beyond the reply are clamped";
    EXPECT_EQ(R::DecodeSlice("abc", 1, 100), "bc");
}

class AppPageTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataDir(folder_.String());
    }
    testsupport::TempFolder folder_{"page"};
    // A second name for the base fixture's log capture, so these tests read like those built on
    // the framework fixture.
    engine::ScopedLogCapture& log = logs;
};

TEST_F(AppPageTest, AFullPageFillsTheRecordOverThePreset) {
    ApplicationInfo preset;
    // The page text carries no bundle id, so this value can only come from the preset; the fields
    // found on the page are written over it.
    preset.bundleId = "com.other.app";
    auto info = R::ReadAndroidAppPage(AppPage(), preset);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->bundleId, "com.other.app");
    EXPECT_EQ(info->iconURL(), "https://img/icon.png");
    EXPECT_EQ(info->name(), "Potion Shop") << "numeric character references are removed";
    // The leading slash of the link is dropped, which is also the form that IsAndroidAccountPath
    // accepts.
    EXPECT_EQ(info->accountId(), "store/apps/dev?id=555");
    // The srcset value ends in " 2x"; only the address before the space is kept.
    EXPECT_EQ(info->imageURL(), "https://img/shot1.png");
    EXPECT_EQ(info->description, "A witch's shop.");
    EXPECT_EQ(info->version, "1.0.5");
}

TEST_F(AppPageTest, AMarkerWithoutItsTerminatorCountsAsNotFound) {
    ApplicationInfo preset;
    // A recognisable preset separates "not found", which keeps the old value, from "found but
    // empty" or "read to the end of the page", which would replace it.
    preset.trackName = "kept";
    preset.description = "kept";
    preset.version = "kept";
    preset.artistId = "kept";
    struct Case {
        const char* name;
        std::string page;
        // A pointer to member lets one loop check a different field of the record for each page.
        std::string ApplicationInfo::*field;
    };
    // Every case needs a readable icon, because without one the reader gives no record at all and
    // the kept fields could not be seen.
    const std::string icon = "<html><img src=\"https://img/icon.png\">";
    const Case cases[] = {
        {"title", icon + "<h1 itemprop=\"name\"><span>Potion", &ApplicationInfo::trackName},
        {"developer", icon + "<a href=\"/store/apps/dev?id=555", &ApplicationInfo::artistId},
        {"description", icon + "<meta itemprop=\"description\" content=\"endless", &ApplicationInfo::description},
        {"version", icon + "<div>Current Version</div><span>1.0.5", &ApplicationInfo::version},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = R::ReadAndroidAppPage(c.page, preset);
        ASSERT_TRUE(info);
        EXPECT_EQ((*info).*c.field, "kept");
    }
}

TEST_F(AppPageTest, APageWithoutAnIconIsNoneAndWrittenForDiagnosis) {
    // Three ways to have no icon: no image tag, a tag at offset zero, and an address whose closing
    // quote never comes.
    for (const std::string page :
         {"<html>nothing</html>", "<img src=\"at-zero.png\">", "<html><img src=\"https://cut"}) {
        SCOPED_TRACE(page);
        EXPECT_FALSE(R::ReadAndroidAppPage(page, {}));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Parse wrong Applciation page"));
        // The file has to equal the current page exactly, so each failure replaces the previous
        // diagnosis and does not append to it.
        std::ifstream in(std::filesystem::path(engine::Application::TemporaryCachePath()) / R::kDiagnosticFile);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), page);
    }
}

TEST_F(AppPageTest, ALargePageIsSearchedOnlyInItsWindow) {
    struct Case {
        const char* name;
        std::size_t length;
        std::size_t icon_at;
        bool found;
    };
    // A page of 350000 bytes is still searched whole: the 32-byte tag at 349900 ends at 349932 and
    // is found. At 400000 bytes only a middle part is searched, so 219000 lies before it, 220001
    // just inside, and 371000 after it.
    const Case cases[] = {
        {"small_page_whole", 350000, 100, true},
        {"small_page_near_its_end", 350000, 349900, true},
        {"large_before_the_window", 400000, 219000, false},
        {"large_at_the_window_start", 400000, 220001, true},
        {"large_inside_the_window", 400000, 300000, true},
        {"large_in_the_tail", 400000, 371000, false},
    };
    const std::string icon = "<img src=\"https://img/icon.png\">";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string page(c.length, 'x');
        // The tag overwrites as many bytes as it has, so the page keeps exactly the length that
        // decides whether a window is used.
        page.replace(c.icon_at, icon.size(), icon);
        EXPECT_EQ(R::ReadAndroidAppPage(page, {}).has_value(), c.found);
    }
}

TEST_F(AppPageTest, ALongDescriptionIsCutToWholeCharacters) {
    const std::string ascii100(100, 'd');
    // Each of these 120 characters takes two bytes, 240 in all, so a cut counted in bytes could
    // fall inside a character.
    std::string cyrillic120;
    for (int i = 0; i < 120; ++i) cyrillic120 += "\xD0\xB6";
    auto kept = R::ReadAndroidAppPage(AppPage(ascii100), {});
    auto cut = R::ReadAndroidAppPage(AppPage(cyrillic120), {});
    ASSERT_TRUE(kept && cut);
    EXPECT_EQ(kept->description, ascii100);
    // The cut keeps 190 bytes, which are 95 whole two-byte characters, and the three dots bring
    // the count to 98. The 100-byte description above is short enough to stay untouched.
    EXPECT_EQ(Utils::CodePointCount(cut->description), 98u);
    EXPECT_EQ(cut->description, cyrillic120.substr(0, 190) + "...");
}

TEST_F(AppPageTest, ADeveloperLinkOutsideAnAddressPathIsLeftOut) {
    // The link has its closing quote, but the space inside is not allowed in an account path. Only
    // the account is dropped; the rest of the record is still returned.
    const std::string page = "<x><img src=\"i.png\"><a href=\"/store/apps/dev?id=1 onclick=steal()\">";
    auto info = R::ReadAndroidAppPage(page, {});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->accountId(), "");

    struct Case {
        const char* path;
        bool account;
    };
    // A path must begin with a developer page and have a clean id: digits, plus signs and complete
    // percent escapes pass, while angle brackets, a fragment, a cut escape such as "%2", line
    // breaks, and any other page or a prefix are refused.
    const Case cases[] = {
        {"store/apps/dev?id=7300000000000000017", true},
        {"store/apps/developer?id=Potion+Shop%20Ltd", true},
        {"store/apps/dev?id=<script>", false},
        {"store/apps/dev?id=1#top", false},
        {"store/apps/dev?id=1%2", false},
        {"store/apps/dev?id=1\r\nHost: elsewhere", false},
        {"store/apps/details?id=x", false},
        {"../store/apps/dev", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(R::IsAndroidAccountPath(c.path), c.account);
    }
    EXPECT_TRUE(R::IsIOSAccountId("1500000001"));
    // An iOS account id is digits only and at least one of them, so the empty text and the minus
    // sign fail as well.
    for (const char* id : {"", "12a", "1/../2", "-1"}) EXPECT_FALSE(R::IsIOSAccountId(id)) << id;
}

TEST_F(AppPageTest, TheLookupGivesItsFirstRecordOrNone) {
    // The ids are unquoted numbers in the JSON and must still arrive as text. The second record is
    // there to prove that only the first is read.
    auto info = R::ReadIOSLookup(
        R"({"resultCount": 2, "results": [{"trackId": 1500000017, "artistId": 1500000001, "trackName": "Potion Shop",
            "ipadScreenshotUrls": ["https://img/a.png", "https://img/b.png"], "price": 0},
           {"trackName": "Second"}]})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->trackId, "1500000017") << "the store's numeric ids read as text";
    EXPECT_EQ(info->accountId(), "1500000001");
    EXPECT_EQ(info->name(), "Potion Shop");
    EXPECT_EQ(info->imageURL(), "https://img/a.png");

    // A well-formed reply without records is logged as empty; text that is not JSON and a first
    // record that is not an object also give none.
    EXPECT_FALSE(R::ReadIOSLookup(R"({"resultCount": 0, "results": []})"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AppiOSLookup is empty"));
    EXPECT_FALSE(R::ReadIOSLookup("<html>"));
    EXPECT_FALSE(R::ReadIOSLookup(R"({"results": [7]})"));
}

TEST(StoreAccountPageTest, AccountPagesAreReadInTheirWindows) {
    const std::string link = "<a href=\"/store/apps/details?id=com.potionshop.witch\">";
    auto android = [&](std::size_t length, std::size_t at) {
        std::string page(length, 'x');
        page.replace(at, link.size(), link);
        return R::ReadAndroidAccountPage(page);
    };
    EXPECT_FALSE(android(210000, 195000)) << "a short page gives none";
    // In a page of 300000 bytes the link is found at 200000 but not at 100000 or 290000, so both
    // ends of the page are skipped.
    EXPECT_EQ(android(300000, 200000), std::optional<std::string>("com.potionshop.witch"));
    EXPECT_FALSE(android(300000, 100000)) << "before the window";
    EXPECT_FALSE(android(300000, 290000)) << "in the tail";

    const std::string store = "https://apps.test";
    // The reader needs two things: an app address under the given store, and after it the target
    // id between HTML-escaped quotes.
    const std::string app =
        store + "/us/app/potion-shop/id1500000017?x=1 data=&quot;targetId&quot;:&quot;1500000017&quot;";
    auto ios = [&](std::size_t length, std::size_t at, const std::string& piece) {
        std::string page(length, 'x');
        page.replace(at, piece.size(), piece);
        return R::ReadIOSAccountPage(page, store);
    };
    EXPECT_FALSE(ios(100000, 20000, app)) << "a short page gives none";
    EXPECT_EQ(ios(200000, 20000, app), std::optional<std::string>("1500000017"));
    EXPECT_FALSE(ios(200000, 10000, app)) << "before byte 15000";
    // The address alone, even with an id in it, isn't enough.
    EXPECT_FALSE(ios(200000, 20000, store + "/us/app/potion-shop/id1")) << "no target id after the address";
}

}  // namespace
}  // namespace QLM::testing
