#pragma once
// Facts about the running application and the device it runs on: platform, identity, language,
// network, folders, and the few requests the game makes of the system (open an address, quit).
// Every fact has a setter so tests and the command line can pin it; Reset() restores the defaults.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Fixed numbers: stored values and the game's code hold them.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

// Numbered exactly like the system-language list the game's own language enumeration follows.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Hugarian = Hungarian,  // the historical misspelling some data still carries
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Member names as text ("Android", "Russian"); the game uses them in paths and parses them back.
std::string RuntimePlatformName(RuntimePlatform platform);
std::string SystemLanguageName(SystemLanguage language);
// Case-insensitive; false (and `out` untouched) when the name is not a member.
bool TryParseRuntimePlatform(const std::string& name, RuntimePlatform& out);
// A POSIX locale ("ru_RU.UTF-8", "pt_BR", "zh_TW", "sr@latin") to a system language: the language
// code decides, the region only splits Chinese. Empty, "C", "POSIX" and unknown codes give English.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

class Application {
public:
    // --- platform and identity ---
    // Android unless set: the game was made for it, and its native plug-ins are local simulators.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();  // Android or iPhone
    static bool IsEditor();
    static const std::string& Identifier();  // "com.potionshop.witch"
    static void SetIdentifier(const std::string& identifier);
    static const std::string& Version();  // "1.0.0"
    static void SetVersion(const std::string& version);
    static const std::string& ProductName();
    static void SetProductName(const std::string& name);
    static bool IsDevelopmentBuild();  // false unless set
    static void SetDevelopmentBuild(bool development);

    // --- device facts ---
    // From LANG unless set.
    static ::engine::SystemLanguage SystemLanguage();
    static void SetSystemLanguage(::engine::SystemLanguage language);
    static NetworkReachability InternetReachability();  // local network unless set
    static void SetInternetReachability(NetworkReachability reachability);

    // --- requests to the system ---
    // Records the address, then hands it to the opener unless its scheme is outside a short
    // allow-list (http, https, mailto and the two store schemes): addresses can come from
    // downloaded pages, and a desktop opener would run whatever handler a scheme names.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();
    using UrlOpener = std::function<void(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    // Only raises a flag; the frame loop reads it and ends the run.
    static void Quit();
    static bool IsQuitRequested();
    static int TargetFrameRate();  // 60
    static void SetTargetFrameRate(int fps);

    // --- folders (no trailing separator) ---
    // Player data: $XDG_DATA_HOME (or ~/.local/share) + "/potionshop"; the cache: $XDG_CACHE_HOME
    // (or ~/.cache) + "/potionshop". SetDataDir(dir) puts data in dir and the cache in dir + "/cache";
    // an empty dir goes back to the XDG folders. Both folders are created when first asked for.
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    static void SetDataDir(const std::string& dir);
    // The assets folder, first match of: the folder given to SetAssetsPath; $POTIONSHOP_ASSETS;
    // an "assets" folder in the executable's folder or one of its three parents (this finds the
    // source tree's assets from build/<preset>/bin); "assets" in the current folder. When none
    // exists the last one is returned, so messages name a sensible place.
    static std::string DataPath();
    static std::string StreamingAssetsPath();  // the same folder
    static void SetAssetsPath(const std::string& path);

    // --- run state (set by the frame loop) ---
    static bool IsFocused();
    static void SetFocused(bool focused);
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    // Back to the defaults: forgets every setting, the opened addresses, the opener and the quit flag.
    static void Reset();
};

}  // namespace engine
