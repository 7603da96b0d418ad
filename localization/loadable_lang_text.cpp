/*
 * Fetches one language's text table and hands it to a callback. The constructor resolves the
 * address for the language, and the routine made by GetInstruction then picks the source:
 * resources for an identifier that is no URL, otherwise the cache file, otherwise a download.
 * Every source goes through Parse, which fills the shared `result`, and ends in Done, which passes
 * that on. The cache path worked out while looking for a file is kept through the download, so
 * that the reply can be stored under it afterwards.
 */
#include "localization/loadable_lang_text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/time.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/http_client.h"
#include "framework/services/utils.h"
#include "framework/settings/qlm_settings.h"
#include "localization/localization_manager.h"

namespace QLM {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "LoadableLangText";
constexpr float kDefaultTimeout = 10.0f;

std::string FileName(const std::string& url) {
    size_t slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format_, LoadResult onDone_, Language targetLang_)
    : LoadableObject(path.PathResource(targetLang_, true, false)) {
    if (format_ == TextFormat::none || format_ == TextFormat::Obsolete) {
        engine::Debug::LogError(std::string(kPrefix) + ": are not supported text format " + engine::EnumName(format_));
        // Leaving `format` at none is what makes GetInstruction return null later.
        return;
    }
    format = format_;
    targetLang = targetLang_;
    onDone = std::move(onDone_);
}

// At 12.75 seconds this gives 0.75, and it drops back to 0 each second, so it can't be used to
// tell whether the load has finished.
float LoadableLangText::progress() const {
    float t = engine::Time::GetTime();
    return t - std::floor(t);
}

std::shared_ptr<engine::Enumerator> LoadableLangText::GetInstruction() {
    if (format == TextFormat::none) return nullptr;  // a refused format loads nothing
    // The routine is a member function and reaches the object through a bare `this`. The shared
    // pointer held as its parameter keeps the object alive across the awaits.
    auto self = std::static_pointer_cast<LoadableLangText>(shared_from_this());
    return std::make_shared<engine::Routine>(Load(std::move(self)));
}

engine::Routine LoadableLangText::Load(std::shared_ptr<LoadableLangText> /*self: keeps the loadable alive*/) {
    if (!IsValidURL()) {
        // LoadFromResources has already called back when it succeeds, so only the failure is
        // reported here. LoadFromCache below follows the same rule.
        if (!LoadFromResources()) Done(false);
        co_return;
    }
    std::string cache_path;
    // A miss still fills cache_path. It stays empty only when no usable path exists, and that
    // skips the write at the end.
    if (LoadFromCache(cache_path)) co_return;

    // The extension is added for the download only; the resource name and the cache name are built
    // from the bare identifier.
    const std::string url = identifier_ + LocalizationManager::FileExtension(format);
    engine::HttpOptions options;
    options.https_only = true;
    options.max_reply_bytes = kMaxReplyBytes;
    const float timeout = QLMSettings::Settings().text_download_timeout;
    options.total_timeout = timeout > 0 ? timeout : kDefaultTimeout;  // 0 would mean "wait for ever" to curl
    // The connect limit may not exceed the total: with a total of 5 seconds, a longer connect
    // limit becomes 5.
    options.connect_timeout = std::min(options.connect_timeout, options.total_timeout);
    std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::Get(url, options);
    auto finished = engine::Until([request] { return request->IsDone(); });
    co_await finished;

    bool success = false;
    if (request->IsError())
        engine::Debug::LogWarning(std::string(kPrefix) + ": download of " + url + " failed: " + request->Error());
    else if (request->Text().empty())
        engine::Debug::LogWarning(std::string(kPrefix) + ": download of " + url + " is empty");
    else
        success = Parse(request->Text(), url);
    // The callback comes before the disk write, which waits for the next frame, so storing the
    // file doesn't hold up the texts. Only a reply that parsed is stored.
    Done(success);

    co_await engine::NextFrame();
    if (success && !cache_path.empty()) WriteCache(cache_path, request->Text());
}

bool LoadableLangText::Parse(const std::string& content, const std::string& what) {
    // Parsing goes into a new table, so a failure leaves `result` as it was.
    auto table = std::make_shared<LocalizationText>();
    std::string error;
    if (!LocalizationText::TryParse(content, format, *table, LanguageName(targetLang), &error)) {
        Utils::LogException(engine::Exception(error), std::string(kPrefix) + ": could not read " + what + "\n");
        return false;
    }
    result = std::move(table);
    return true;
}

void LoadableLangText::Done(bool successfully) { onDone(successfully ? result : nullptr, successfully, targetLang); }

bool LoadableLangText::LoadFromResources() {
    const std::string what = "resources " + identifier_;
    try {
        auto* asset = engine::Resources::Load<engine::TextAsset>(identifier_);
        if (!asset || !Parse(asset->Text(), what)) return false;
    } catch (const std::exception& e) {
        Utils::LogException(e, std::string(kPrefix) + ": could not read " + what + "\n");
        return false;
    }
    // Called outside the try block, so an exception from the callback isn't logged as a failed
    // read.
    Done(true);
    return true;
}

bool LoadableLangText::LoadFromCache(std::string& cache_path) {
    std::optional<std::string> path = GetCachePath(identifier_);
    if (!path) return false;
    // Set before the existence test, because the caller needs the path when there is no file yet.
    cache_path = *path;
    std::error_code ec;
    if (!fs::exists(cache_path, ec)) return false;
    std::string content;
    std::ifstream in(cache_path, std::ios::binary);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
    // takes the error branch too and is deleted below.
    if (in && (text << in.rdbuf()))
        content = text.str();
    else
        Utils::LogException(fs::filesystem_error("cannot read", cache_path, std::make_error_code(std::errc::io_error)),
                            std::string(kPrefix) + ": Read cache error:");
    // Closed before the removal below, since some platforms refuse to delete an open file.
    in.close();
    if (!content.empty() && Parse(content, cache_path)) {
        Done(true);
        return true;
    }
    // A file that is already gone gives false without an error code, and that isn't logged.
    if (!fs::remove(cache_path, ec) && ec)
        Utils::LogException(fs::filesystem_error("cannot delete", cache_path, ec),
                            std::string(kPrefix) + ": Delete cache error:");
    return false;
}

// For an address ending in "/English", version "1.2" and cache root "/tmp", the result is
// "/tmp/CachedText/English1.2.t".
std::optional<std::string> LoadableLangText::GetCachePath(const std::string& url) const {
    const std::string folder = engine::Application::TemporaryCachePath() + cacheFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            Utils::LogException(fs::filesystem_error("cannot create", folder, ec), kPrefix);
            return std::nullopt;
        }
    }
    // The name comes from a configured address and the version: it must stay in the folder.
    const std::string name = FileName(url) + engine::Application::Version() + ".t";
    // FileName has already cut everything up to the last slash, so a slash found here comes from
    // the version. A zero character would end the path early in system calls.
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        engine::Debug::LogError(std::string(kPrefix) + ": no cache file for " + url + ", its name would leave " +
                                folder);
        return std::nullopt;
    }
    return folder + name;
}

void LoadableLangText::WriteCache(const std::string& path, const std::string& content) const {
    // Written aside and renamed, so that a crash leaves no half file.
    const std::string temporary = path + ".part";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    std::error_code ec;
    // Tested after close, which flushes, so this one check covers a failed open, write or flush.
    if (!out)
        ec = std::make_error_code(std::errc::io_error);
    else
        fs::rename(temporary, path, ec);
    if (ec) {
        // A separate code for the clean-up keeps the first error for the log.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        Utils::LogException(fs::filesystem_error("cannot write", path, ec),
                            std::string(kPrefix) + ": Write cache error:");
    }
}

}  // namespace QLM
