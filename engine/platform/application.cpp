/*
 * Holds the application's settings in one process-wide ApplicationState and answers questions
 * about platform, language, folders and links from it. Most accessors read or write a single
 * field. The language and the asset folder search are worked out on first use and then kept, while
 * the data and cache folders are rebuilt, and created if need be, on each call. Reset drops
 * settings and kept results together.
 */
#include "engine/platform/application.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "potionshop";

// Both name lookups scan this table. The declared size must match the rows: a surplus row would
// hold a null name, which the parser would then try to read.
constexpr std::array<std::pair<RuntimePlatform, const char*>, 8> kPlatformNames{{
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
}};

// Indexed by the enumeration's number.
constexpr std::array<const char*, 43> kLanguageNames{
    "Afrikaans", "Arabic",     "Basque",     "Belarusian",    "Bulgarian", "Catalan",    "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",       "Estonian",  "Faroese",    "Finnish",
    "French",    "German",     "Greek",      "Hebrew",        "Hungarian", "Icelandic",  "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",       "Lithuanian", "Norwegian", "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",    "Slovenian",  "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",     "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

// ISO 639-1 codes (and the retired ones glibc still knows) of every language in the list.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 47> kLanguageCodes{{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},  {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
}};

// Schemes handed to the desktop opener; the store schemes are what the game's market links use.
constexpr std::array<std::string_view, 5> kOpenableSchemes{"http", "https", "mailto", "market", "itms-apps"};

// The two optional fields mean "not worked out yet" while empty. An empty data_dir or assets_path
// means no override is set.
struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string identifier = "com.potionshop.witch";
    std::string version = "1.0.0";
    std::string product_name = "Potion Shop";
    bool development_build = false;
    std::optional<SystemLanguage> language;  // from LANG until set
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> opened_urls;
    Application::UrlOpener opener;
    bool quit_requested = false;
    int target_frame_rate = 60;
    std::string data_dir;
    std::string assets_path;
    std::optional<std::string> found_assets;  // result of the executable/current-folder search
    bool focused = true;
    bool playing = true;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// The unsigned char parameter matters: tolower is undefined for negative values, which bytes above
// 127 can be where char is signed.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// An unset variable and an empty one look the same to callers.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// HOME wins, then the user's passwd entry, then the system's temporary folder.
std::string HomeFolder() {
    if (auto home = Env("HOME"); !home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::temp_directory_path().string();
}

// XDG base folder: the variable when it holds an absolute path (the XDG rule), else ~/<fallback>.
std::string XdgFolder(const char* variable, const char* home_fallback) {
    std::string value = Env(variable);
    if (!value.empty() && value.front() == '/') return value;
    return HomeFolder() + "/" + home_fallback;
}

// A folder path is handed out only once the folder is made, so callers write into it at once. A
// folder that cannot be made is logged, and its path is still returned.
const std::string& EnsureFolder(const std::string& path) {
    // With an error_code the call reports failure without throwing, and a folder that already
    // exists is no error.
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Debug::LogError("Application: cannot create folder " + path + ": " + ec.message());
    // This reference is to the argument itself. The path getters pass a temporary, which is fine
    // because they return std::string by value and so copy it before the temporary ends.
    return path;
}

// Looks for an "assets" folder beside the executable and up to three levels above it, then in the
// current folder; the first that exists wins. For /opt/shop/bin/game the order is
// /opt/shop/bin/assets, /opt/shop/assets, /opt/assets, /assets.
std::string SearchAssets() {
    std::vector<fs::path> candidates;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path dir = exe.parent_path();
        for (int up = 0; up <= 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
            candidates.push_back(dir / "assets");
            // The parent of the root is the root again, so without this stop a shallow path would
            // add the same candidate repeatedly.
            if (dir == dir.root_path()) break;
        }
    }
    // Added unconditionally, so the list is never empty and back() below has something to return
    // when no candidate exists.
    candidates.push_back(fs::current_path(ec) / "assets");
    for (const auto& candidate : candidates) {
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return candidates.back().string();
}

}  // namespace

std::string RuntimePlatformName(RuntimePlatform platform) {
    for (const auto& [value, name] : kPlatformNames) {
        if (value == platform) return name;
    }
    // A value outside the table is given as its number.
    return std::to_string(static_cast<int>(platform));
}

std::string SystemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index here, so the single bounds check covers both ends.
    auto index = static_cast<std::size_t>(language);
    return index < kLanguageNames.size() ? kLanguageNames[index] : std::to_string(static_cast<int>(language));
}

// Ignores case, and leaves out untouched when no name matches.
bool TryParseRuntimePlatform(const std::string& name, RuntimePlatform& out) {
    std::string wanted = Lower(name);
    for (const auto& [value, member] : kPlatformNames) {
        if (Lower(member) == wanted) {
            out = value;
            return true;
        }
    }
    return false;
}

// "pt_BR.UTF-8" is cut to "pt_BR", then split into code "pt" and region "br", giving Portuguese.
// Codes not in the table, such as "C" or an empty string, give English.
SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
    // language[_territory][.codeset][@modifier]; some systems write a hyphen instead of '_'.
    std::string_view text(locale);
    // The codeset has to go before the split, or "zh_TW.UTF-8" would yield the region "tw.utf-8"
    // and miss the comparison below.
    text = text.substr(0, text.find_first_of(".@"));
    auto split = text.find_first_of("_-");
    std::string code = Lower(text.substr(0, split));
    std::string region = split == std::string_view::npos ? "" : Lower(text.substr(split + 1));
    for (const auto& [iso, language] : kLanguageCodes) {
        if (iso != code) continue;
        // Only Chinese depends on the region: plain "zh" stays Chinese, "zh_TW" and "zh-Hant-HK"
        // become ChineseTraditional, and other regions such as "zh_CN" become ChineseSimplified.
        if (language != SystemLanguage::Chinese || region.empty()) return language;
        if (region == "tw" || region == "hk" || region == "mo" || region.starts_with("hant")) {
            return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::English;
}

RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

// Derived from the simulated platform, not from the machine the program runs on.
bool Application::IsMobilePlatform() {
    auto p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

bool Application::IsEditor() {
    auto p = State().platform;
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}

// The string getters return references into the shared state, so a held reference shows later
// changes; copy the value to keep it.
const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(const std::string& identifier) { State().identifier = identifier; }
const std::string& Application::Version() { return State().version; }
void Application::SetVersion(const std::string& version) { State().version = version; }
const std::string& Application::ProductName() { return State().product_name; }
void Application::SetProductName(const std::string& name) { State().product_name = name; }
bool Application::IsDevelopmentBuild() { return State().development_build; }
void Application::SetDevelopmentBuild(bool development) { State().development_build = development; }

SystemLanguage Application::SystemLanguage() {
    auto& s = State();
    // LANG is read once. Later changes to it go unnoticed until Reset empties the field.
    if (!s.language) s.language = SystemLanguageFromLocale(Env("LANG"));
    return *s.language;
}

// The type needs its full name here because inside the class SystemLanguage means the getter.
void Application::SetSystemLanguage(::engine::SystemLanguage language) { State().language = language; }
NetworkReachability Application::InternetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

void Application::OpenURL(const std::string& url) {
    auto& s = State();
    if (url.empty()) {
        Debug::LogWarning("Application.OpenURL: empty address");
        return;
    }
    // Recorded before the scheme check, so OpenedUrls also lists refused addresses, though not
    // empty ones.
    s.opened_urls.push_back(url);
    auto colon = url.find(':');
    std::string scheme = Lower(std::string_view(url).substr(0, colon == std::string::npos ? 0 : colon));
    if (std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) == kOpenableSchemes.end()) {
        Debug::LogWarning("Application.OpenURL: refused to open " + url);
        return;
    }
    // With no opener set, an accepted address is recorded and nothing more happens.
    if (!s.opener) return;
    auto opener = s.opener;  // the opener may replace itself
    // Whatever the opener throws is logged and stops here, so callers of OpenURL need no handling
    // for it.
    try {
        opener(url);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("Application.OpenURL: the opener failed for " + url);
    }
}

const std::vector<std::string>& Application::OpenedUrls() { return State().opened_urls; }
void Application::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }
// Just raises a flag for others to poll through IsQuitRequested; Reset lowers it.
void Application::Quit() { State().quit_requested = true; }
bool Application::IsQuitRequested() { return State().quit_requested; }
int Application::TargetFrameRate() { return State().target_frame_rate; }
void Application::SetTargetFrameRate(int fps) { State().target_frame_rate = fps; }

std::string Application::PersistentDataPath() {
    const auto& dir = State().data_dir;
    return EnsureFolder(dir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") + "/" + kAppFolder : dir);
}

// A set data folder takes the cache inside it: "/tmp/t" gives "/tmp/t/cache". Otherwise data and
// cache sit under separate XDG folders.
std::string Application::TemporaryCachePath() {
    const auto& dir = State().data_dir;
    return EnsureFolder(dir.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") + "/" + kAppFolder : dir + "/cache");
}

// Trailing slashes are dropped, so "/tmp/t//" is stored as "/tmp/t", while a lone "/" is kept. An
// empty string goes back to the XDG folders.
void Application::SetDataDir(const std::string& dir) {
    std::string clean = dir;
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    State().data_dir = clean;
}

std::string Application::DataPath() {
    auto& s = State();
    // An explicit setting wins over the environment, so a test can point at a fixture folder.
    if (!s.assets_path.empty()) return s.assets_path;
    // Read on each call and not kept, so a change to the variable shows at once and also outranks
    // an earlier search result.
    if (auto env = Env("POTIONSHOP_ASSETS"); !env.empty()) return env;
    // The search result is kept even when it is just the fallback path, so a folder created later
    // elsewhere is not noticed before Reset.
    if (!s.found_assets) s.found_assets = SearchAssets();
    return *s.found_assets;
}

std::string Application::StreamingAssetsPath() { return DataPath(); }
// An empty path removes the override, and DataPath returns to the environment and the search.
void Application::SetAssetsPath(const std::string& path) { State().assets_path = path; }

bool Application::IsFocused() { return State().focused; }
void Application::SetFocused(bool focused) { State().focused = focused; }
bool Application::IsPlaying() { return State().playing; }
void Application::SetPlaying(bool playing) { State().playing = playing; }

// Assigning over the static object also forgets the opener, the recorded addresses and the cached
// language and asset folder, so these last two are worked out afresh.
void Application::Reset() { State() = ApplicationState{}; }

}  // namespace engine
