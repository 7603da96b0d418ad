/*
 * Checks the process-wide Application settings: platform, language, folders, link opening and
 * quit. They are static, and tests change them through setters or through environment variables
 * replaced for the length of a test. Reset brings the defaults back and lets the language be
 * worked out from LANG again. Folder paths need no Reset: a changed XDG variable shows at the next
 * read. Where a setter and the environment both give a value, the setter wins, and for folders an
 * empty string takes the setter's value away.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "support/engine_fixture.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public EngineTest {
protected:
    testsupport::TempFolder temp_{"app"};
    // Initialized from temp_, so it has to stay declared after it: members are built in the order
    // of their declaration.
    const fs::path folder_ = temp_.Root();
};

// Nothing is set first, so these values hold only if no setting from an earlier test leaks into
// this one.
TEST_F(ApplicationTest, DefaultsAreThoseOfTheAndroidGame) {
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_EQ(Application::Identifier(), "com.potionshop.witch");
    EXPECT_EQ(Application::Version(), "1.0.0");
    EXPECT_FALSE(Application::IsDevelopmentBuild());
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_TRUE(Application::IsPlaying());
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ApplicationTest, PlatformKinds) {
    struct Case {
        RuntimePlatform platform;
        const char* name;
        // The two flags exclude each other, and the desktop players have neither, so "not mobile"
        // must not be read as "editor".
        bool mobile, editor;
    };
    const Case cases[] = {
        {RuntimePlatform::Android, "Android", true, false},
        {RuntimePlatform::IPhonePlayer, "IPhonePlayer", true, false},
        {RuntimePlatform::LinuxPlayer, "LinuxPlayer", false, false},
        {RuntimePlatform::WindowsPlayer, "WindowsPlayer", false, false},
        {RuntimePlatform::OSXPlayer, "OSXPlayer", false, false},
        {RuntimePlatform::LinuxEditor, "LinuxEditor", false, true},
        {RuntimePlatform::WindowsEditor, "WindowsEditor", false, true},
        {RuntimePlatform::OSXEditor, "OSXEditor", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::SetPlatform(c.platform);
        EXPECT_EQ(Application::IsMobilePlatform(), c.mobile);
        EXPECT_EQ(Application::IsEditor(), c.editor);
        EXPECT_EQ(RuntimePlatformName(c.platform), c.name);
        // Preset to a value that differs from every case but the last, so a parse that returns
        // true without writing its result is noticed.
        RuntimePlatform parsed = RuntimePlatform::OSXEditor;
        EXPECT_TRUE(TryParseRuntimePlatform(c.name, parsed));
        EXPECT_EQ(parsed, c.platform);
    }
    // Parsing ignores upper and lower case. A failed parse leaves the output alone: after "Amiga"
    // it still holds LinuxPlayer from the successful call.
    RuntimePlatform parsed = RuntimePlatform::OSXPlayer;
    EXPECT_TRUE(TryParseRuntimePlatform("linuxplayer", parsed));
    EXPECT_EQ(parsed, RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(TryParseRuntimePlatform("Amiga", parsed));
    EXPECT_EQ(parsed, RuntimePlatform::LinuxPlayer);
}

TEST_F(ApplicationTest, LocaleToSystemLanguage) {
    // The language code before the first separator decides, whatever its case: "RU_ru" is Russian
    // and "fr-CA" is French. Chinese also looks at the region: CN and SG give simplified, TW and
    // HK traditional, and a bare "zh" the general value. Several codes can share a language, as
    // "he" and "iw" do for Hebrew. Empty text, "C", "POSIX" and unlisted codes give English, not
    // Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"es", SystemLanguage::Spanish},
        {"RU_ru", SystemLanguage::Russian},
        {"fr-CA", SystemLanguage::French},
        {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
        {"be_BY", SystemLanguage::Belarusian},
        {"ca_ES", SystemLanguage::Catalan},
        {"hu_HU", SystemLanguage::Hungarian},
        {"he_IL", SystemLanguage::Hebrew},
        {"iw_IL", SystemLanguage::Hebrew},
        {"id_ID", SystemLanguage::Indonesian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"nn_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::English},
        {"kk_KZ", SystemLanguage::English},  // not in the list
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(SystemLanguageFromLocale(locale), language) << '"' << locale << '"';
    }
}

TEST_F(ApplicationTest, SystemLanguageComesFromLangUnlessSet) {
    testsupport::ScopedEnv lang("LANG", "ru_RU.UTF-8");
    // Has to follow the change of LANG, so that the language is worked out from the new value.
    Application::Reset();
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Russian);
    Application::SetSystemLanguage(SystemLanguage::French);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::French);

    lang.Unset();
    // This Reset also drops the French set by hand, which would otherwise still win over the
    // environment.
    Application::Reset();
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::English);
}

// The game parses these names into its own language list, which shares these numbers.
TEST_F(ApplicationTest, LanguageNamesAndNumbersTheGameReliesOn) {
    // Each number is cast straight into the enum, so the table pins the values as well as the
    // names. Renumbering the enum, or inserting a language without giving its number, breaks the
    // game's list.
    const std::pair<const char*, int> cases[] = {
        {"Arabic", 1},     {"Belarusian", 3}, {"Catalan", 5},     {"Chinese", 6},     {"Czech", 7},
        {"Danish", 8},     {"Dutch", 9},      {"English", 10},    {"Finnish", 13},    {"French", 14},
        {"German", 15},    {"Greek", 16},     {"Hebrew", 17},     {"Hungarian", 18},  {"Indonesian", 20},
        {"Italian", 21},   {"Japanese", 22},  {"Korean", 23},     {"Norwegian", 26},  {"Polish", 27},
        {"Portuguese", 28}, {"Romanian", 29}, {"Russian", 30},    {"Spanish", 34},    {"Swedish", 35},
        {"Thai", 36},      {"Turkish", 37},   {"Ukrainian", 38},  {"Vietnamese", 39}, {"ChineseSimplified", 40},
        {"ChineseTraditional", 41},           {"Unknown", 42},
    };
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(number)), name);
    }
    // Two spellings of one value, 18. They have to stay equal; the name given back for it is
    // "Hungarian", as the table above checks.
    EXPECT_EQ(SystemLanguage::Hugarian, SystemLanguage::Hungarian);
}

TEST_F(ApplicationTest, DataDirOverridesTheXdgFolders) {
    // HOME is replaced along with the XDG variables because it is the fallback for both. All the
    // paths then lie below the test's own folder and do not depend on the user's environment.
    testsupport::ScopedEnv home("HOME", (folder_ / "home").string());
    testsupport::ScopedEnv data("XDG_DATA_HOME", (folder_ / "xdg-data").string());
    testsupport::ScopedEnv cache("XDG_CACHE_HOME", (folder_ / "xdg-cache").string());
    EXPECT_EQ(Application::PersistentDataPath(), (folder_ / "xdg-data" / "potionshop").string());
    EXPECT_EQ(Application::TemporaryCachePath(), (folder_ / "xdg-cache" / "potionshop").string());

    // Relative XDG values are ignored, as the XDG rules say.
    data.Set("relative");
    // One variable is now relative and the other missing. Both cases lead to the same fallback
    // below HOME, .local/share for data and .cache for the cache.
    cache.Unset();
    EXPECT_EQ(Application::PersistentDataPath(), (folder_ / "home" / ".local/share/potionshop").string());
    EXPECT_EQ(Application::TemporaryCachePath(), (folder_ / "home" / ".cache/potionshop").string());

    const fs::path dir = folder_ / "run";
    // The given folder is used as it is, without a "potionshop" folder inside it, and the trailing
    // slash is dropped. The cache moves along as a subfolder, although its own XDG variable has
    // nothing to do with this setting.
    Application::SetDataDir(dir.string() + "/");
    EXPECT_EQ(Application::PersistentDataPath(), dir.string());
    EXPECT_EQ(Application::TemporaryCachePath(), (dir / "cache").string());
    EXPECT_TRUE(fs::is_directory(dir / "cache"));  // callers may write into it at once

    // An empty text removes the override, and the search through XDG and HOME applies again.
    Application::SetDataDir("");
    EXPECT_EQ(Application::PersistentDataPath(), (folder_ / "home" / ".local/share/potionshop").string());
}

TEST_F(ApplicationTest, AssetsFolderSearch) {
    // The order of precedence is setter, then environment variable, then search. The variable is
    // already set during the first checks, which shows that the setter beats it. Neither path is
    // tested for existence; both come back as given.
    testsupport::ScopedEnv assets("POTIONSHOP_ASSETS", "/from/env");
    Application::SetAssetsPath("/from/setter");
    EXPECT_EQ(Application::DataPath(), "/from/setter");
    EXPECT_EQ(Application::StreamingAssetsPath(), "/from/setter");

    Application::SetAssetsPath("");
    EXPECT_EQ(Application::DataPath(), "/from/env");
    assets.Unset();

    // From build/<preset>/bin the search reaches the source tree's folder.
    Application::Reset();
    // Compares the folders behind the two paths and not their spelling, so a link or ".." in the
    // found path does no harm.
    EXPECT_TRUE(fs::equivalent(Application::DataPath(), fs::path(POTIONSHOP_SOURCE_DIR) / "assets"));
}

TEST_F(ApplicationTest, OpenUrlRecordsAndHandsOnlySafeSchemesToTheOpener) {
    std::vector<std::string> opened;
    // Collects the addresses in place of the real opener, so the test starts no browser.
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    ScopedLogCapture log;

    // The shell characters must reach the opener unchanged: the address is handed over as plain
    // text, neither escaped nor cut.
    Application::OpenURL("https://example.org/page?a=1&b=$(rm -rf ~)");
    Application::OpenURL("market://details?id=com.potionshop.witch");
    Application::OpenURL("file:///etc/passwd");
    Application::OpenURL("no-scheme-at-all");
    Application::OpenURL("");

    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/page?a=1&b=$(rm -rf ~)",
                                                "market://details?id=com.potionshop.witch"}));
    // Five calls leave four records while only two addresses were opened, so being recorded does
    // not mean having been opened. The three warnings below match the three calls that never
    // reached the opener.
    EXPECT_EQ(Application::OpenedUrls().size(), 4u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "refused to open file:///etc/passwd"));
    EXPECT_EQ(log.Count(LogType::Warning), 3);
}

TEST_F(ApplicationTest, AFailingOpenerIsLogged) {
    // The exception must not leave OpenURL, or the game would fail over a missing browser. It ends
    // up in the log under its own type.
    Application::SetUrlOpener([](const std::string&) { throw std::runtime_error("no browser"); });
    ScopedLogCapture log;
    Application::OpenURL("https://example.org");
    EXPECT_TRUE(log.Contains(LogType::Exception, "no browser"));
}

TEST_F(ApplicationTest, ResetForgetsQuitAndSettings) {
    // Only raises a request that can be read back; the process goes on, and so does this test.
    Application::Quit();
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::OpenURL("https://example.org");
    EXPECT_TRUE(Application::IsQuitRequested());

    // Clears the record of opened links along with the settings and the quit request, so later
    // counts start from zero.
    Application::Reset();
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

}  // namespace
}  // namespace engine
