#pragma once
// Where a family of files lies (the text tables): a prefix and a postfix. The prefix "main" stands
// for the settings' global storage root; any other non-empty prefix is the path's own root, and
// such a path is called unique.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/data/reflect.h"
#include "engine/platform/application.h"
#include "framework/settings/language.h"

namespace QLM {

class PathInfo {
public:
    static constexpr const char* postfix_bundles = "Bundles";
    static constexpr const char* osx_standalone_unified = "StandaloneOSX";
    static constexpr const char* windows_standalone_unified = "StandaloneWindows";
    static constexpr const char* android_unified = "Android";
    static constexpr const char* ios_unified = "iOS";
    static constexpr const char* separator = "/";
    static constexpr const char* main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 4294967295u;

    PathInfo() = default;
    PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
    // Prefix "" when unique, else "main". (A template so that two texts never pick this form.)
    template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
    PathInfo(std::string postfix, B unique) : prefix(unique ? "" : main_project_folder), postfix(std::move(postfix)) {}

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

    // None when `allow_local_lang` is set and the language's tables are kept locally; else the
    // global storage root for "main", else the prefix.
    std::optional<std::string> GetRoot(Language lang, bool allow_local_lang) const;
    std::string Path(Language lang, const std::string& local_root, const std::string& platform, const std::string& version,
                     bool allow_editor_redirect, bool allow_local_lang) const;
    // The streaming-assets folder as local root, the running platform's folder, the settings' version folder.
    std::string Path(Language lang) const;
    std::string Path(Language lang, const std::string& platform, const std::string& version, bool allow_editor_redirect) const;
    // A path in the resource folder.
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;
    bool IsHttps(Language lang, bool allow_local_lang) const;
    bool IsLocal(Language lang, bool allow_local_lang) const;
    // The root followed by the postfix.
    std::string ToString() const;

    bool operator==(const PathInfo&) const = default;
    std::int32_t GetHashCode() const;

    // "StandaloneOSX", "StandaloneWindows", "iOS", "Android" or the platform's name, then "Bundles".
    static std::string GetPlatformFolderName(engine::RuntimePlatform platform);
    static std::string GetPlatformFolderName();

    void Reflect(engine::FieldVisitor& f) {
        f("prefix", prefix);
        f("postfix", postfix);
    }

    std::string prefix;
    std::string postfix;
};

}  // namespace QLM
