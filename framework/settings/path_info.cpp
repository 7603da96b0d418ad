/*
 * Builds the addresses and resource paths of bundles from a prefix, a postfix and a language.
 * GetRoot decides first: a non-empty root gives the remote layout with platform and version
 * folders, and no root gives the layout under the local folder. The shorter Path overloads fill in
 * the streaming folder and, where needed, the current platform and version, then call the full
 * one. The answers depend on the current settings, so they can change when those do.
 */
#include "framework/settings/path_info.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "framework/services/utils.h"
#include "framework/settings/qlm_settings.h"

namespace QLM {

namespace {

// None is refused before the search, so a path without a language is never moved to local storage
// by this rule.
bool IsLocalStorageLanguage(Language lang) {
    if (lang == Language::None) return false;
    const auto& local = QLMSettings::Settings().localized_local_storage;
    return std::find(local.begin(), local.end(), lang) != local.end();
}

std::string LowerName(Language lang) {
    std::string name = LanguageName(lang);
    // The unsigned char parameter matters: std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// Nothing is returned for a language kept in local storage; an empty prefix comes back as an empty
// string, and Path treats both alike.
std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && IsLocalStorageLanguage(lang)) return std::nullopt;
    if (prefix == main_project_folder) return QLMSettings::Settings().global_bundle_storage_path;
    return prefix;
}

// With "/" as separator, root "cdn/", platform "ios", version "7", English and postfix ".x" give
// "cdn/ios/7/english.x". Without a root, local folder "data" gives "data/ios/english.x": the
// version plays no part there.
std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool /*allow_editor_redirect*/, bool allow_local_lang) const {
    std::string out;
    std::string root = GetRoot(lang, allow_local_lang).value_or("");
    if (!root.empty()) {
        // No separator after the root: a root that needs one ends with it.
        out += root;
        if (!platform.empty()) out += platform + separator;
        if (!version.empty()) out += version + separator;
    } else {
        if (!local_root.empty()) out += local_root + separator;
        if (!platform.empty()) out += platform + separator;
    }
    if (lang != Language::None) out += LowerName(lang);
    return out + postfix;
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, engine::Application::StreamingAssetsPath(), GetPlatformFolderName(),
                QLMSettings::Settings().GlobalAssetsVersionFolder(), false, true);
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool /*allow_editor_redirect*/) const {
    return Path(lang, engine::Application::StreamingAssetsPath(), platform, version, false, true);
}

// Unlike GetRoot, a locally stored language still gets a root here, only shortened; nothing is
// returned just for an empty prefix.
std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    std::string base;
    if (prefix == main_project_folder)
        base = QLMSettings::Settings().global_bundle_storage_path;
    else if (!prefix.empty())
        base = prefix;
    else
        return std::nullopt;
    if (force_local || (allow_local_lang && IsLocalStorageLanguage(lang))) {
        // Keep what follows the second-last "/": a remote root's last folder names the local copy.
        size_t last = base.rfind('/');
        // With "a/b/c/" the last slash is at 5 and the one before at 3, leaving "c/"; a base with
        // a single slash stays whole. The test for above 0 keeps `last - 1` from wrapping round.
        if (last != std::string::npos && last > 0) {
            size_t before = base.rfind('/', last - 1);
            if (before != std::string::npos) base = base.substr(before + 1);
        }
    }
    return base;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    std::string out = GetRootForResource(lang, allow_local_lang, force_local).value_or("");
    if (lang != Language::None) out += LowerName(lang);
    return out + postfix;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test. A
// missing root gives false, which makes IsLocal true.
bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    auto root = GetRoot(lang, allow_local_lang);
    return root && root->rfind("https://", 0) == 0;
}

bool PathInfo::IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

std::string PathInfo::ToString() const { return Path(Language::None, "", "", "", false, true); }

// Covers only the prefix and postfix. std::hash may differ between library builds, so the value is
// not fit for storing.
std::int32_t PathInfo::GetHashCode() const {
    auto h = [](const std::string& s) { return static_cast<std::uint32_t>(std::hash<std::string>{}(s)); };
    // Unsigned arithmetic wraps by definition, where signed overflow would be undefined.
    std::uint32_t value = h(postfix) - 1521134295u * h(prefix) + 1637367427u;
    return static_cast<std::int32_t>(value);
}

// Editor and player of one desktop system share a folder; a platform not listed uses its own name.
std::string PathInfo::GetPlatformFolderName(engine::RuntimePlatform platform) {
    using P = engine::RuntimePlatform;
    std::string name;
    switch (platform) {
        case P::OSXEditor:
        case P::OSXPlayer: name = osx_standalone_unified; break;
        case P::WindowsPlayer:
        case P::WindowsEditor: name = windows_standalone_unified; break;
        case P::IPhonePlayer: name = ios_unified; break;
        case P::Android: name = android_unified; break;
        default: name = engine::RuntimePlatformName(platform); break;
    }
    return name + postfix_bundles;
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Utils::GetTargetPlatform()); }

}  // namespace QLM
