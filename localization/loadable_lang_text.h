#pragma once
// Fetches one language's text table. A table in the resource folder is read from there; a table
// at an https address is read from its cache file when this application version has one (temporary
// cache folder + "/CachedText/" + the address's file name + version + ".t"), else downloaded and
// then cached. A cache file that does not parse is deleted and the table downloaded again.
//
// The download asks https only (its redirects too), refuses a reply over 1 MiB and gives up after
// the settings' text_download_timeout; any of these, an error status or an empty reply is a
// failed load. Made with std::make_shared (a loadable hands itself to the scene switcher).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/routine.h"
#include "framework/scenes/loadable_object.h"
#include "framework/settings/path_info.h"
#include "framework/settings/text_format.h"
#include "localization/localization_text.h"

namespace QLM {

class LoadableLangText : public LoadableObject {
public:
    // The table (null on failure), whether it loaded, and the language asked for.
    using LoadResult = engine::Action<std::shared_ptr<LocalizationText>, bool, Language>;

    static constexpr const char* cacheFolder = "/CachedText/";
    static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

    // A format of none or Obsolete is refused with an error: such a load does nothing and never
    // calls back.
    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

    // The game time modulo 1: the real progress is not measured.
    float progress() const override;

    // Each calls back on success; false for a missing asset, no cache file or content that does
    // not parse.
    bool LoadFromResources();
    bool LoadFromCache(std::string& cache_path);
    // None when the cache folder cannot be made or the name would leave it.
    std::optional<std::string> GetCachePath(const std::string& url) const;

    TextFormat format = TextFormat::none;
    Language targetLang = Language::None;
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;

protected:
    std::shared_ptr<engine::Enumerator> GetInstruction() override;

private:
    engine::Routine Load(std::shared_ptr<LoadableLangText> self);
    // Parses into `result`; a failure is logged with `what` (where the content came from).
    bool Parse(const std::string& content, const std::string& what);
    void Done(bool successfully);
    void WriteCache(const std::string& path, const std::string& content) const;
};

}  // namespace QLM
