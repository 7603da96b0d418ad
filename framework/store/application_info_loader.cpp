/*
 * Downloads an application's store record and builds the addresses to download it from.
 * LoadAppInfo keeps the request in operation, OnAppPageLoaded takes it out and has the platform's
 * reader parse it, and Report hands the outcome to the callback. Report gives up the callback, so
 * a further load needs onLoaded set again to be heard.
 */
#include "framework/store/application_info_loader.h"

#include "engine/core/debug.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "framework/store/store_addresses.h"
#include "framework/store/store_page_reader.h"
#include "framework/store/store_request.h"

namespace QLM {

namespace {

// The two codes are not interchangeable: Czech is "cs" as a language but "cz" as a storefront
// country.
struct LanguageCodes {
    engine::SystemLanguage language;
    const char* android;
    const char* ios;
};

// English has no row and gets its codes from the fallback in GetLanguageISO2, as does any other
// language not listed.
constexpr LanguageCodes kCodes[] = {
    {engine::SystemLanguage::Arabic, "ar", "bh"},     {engine::SystemLanguage::Chinese, "zh", "hk"},
    {engine::SystemLanguage::Czech, "cs", "cz"},      {engine::SystemLanguage::Danish, "da", "dk"},
    {engine::SystemLanguage::Dutch, "nl", "nl"},      {engine::SystemLanguage::Finnish, "fi", "fi"},
    {engine::SystemLanguage::French, "fr", "fr"},     {engine::SystemLanguage::German, "de", "de"},
    {engine::SystemLanguage::Greek, "el", "gr"},      {engine::SystemLanguage::Italian, "it", "it"},
    {engine::SystemLanguage::Japanese, "ja", "jp"},   {engine::SystemLanguage::Korean, "ko", "kr"},
    {engine::SystemLanguage::Norwegian, "no", "no"},  {engine::SystemLanguage::Polish, "pl", "pl"},
    {engine::SystemLanguage::Portuguese, "pt", "pt"}, {engine::SystemLanguage::Romanian, "ro", "ro"},
    {engine::SystemLanguage::Russian, "ru", "ru"},    {engine::SystemLanguage::Spanish, "es", "es"},
    {engine::SystemLanguage::Swedish, "sv", "se"},    {engine::SystemLanguage::Thai, "th", "th"},
    {engine::SystemLanguage::Turkish, "tr", "tr"},
};

}  // namespace

std::shared_ptr<engine::HttpRequest> ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    auto self = shared_from_this();
    operation = StoreRequest::Get(url, "Load Application Page");
    if (!operation) {
        // The callback runs after LoadAppInfo has returned null, and the captured self keeps the
        // loader alive until then.
        NextFrameCall::Add(NextFrameCall::Callback([self] { self->Report(std::nullopt); }));
        return nullptr;
    }
    // The handler finds its request in the member operation, not in the lambda, so a loader
    // carries one load at a time.
    StoreRequest::WhenDone(operation, [self] { self->OnAppPageLoaded(); });
    return operation;
}

void ApplicationInfoLoader::OnAppPageLoaded() {
    // The local pointer keeps the request alive while its text is read, and the move leaves
    // operation empty.
    std::shared_ptr<engine::HttpRequest> request = std::move(operation);
    std::optional<ApplicationInfo> result;
    if (request->IsError()) {
        engine::Debug::LogWarning("Load Application Page error: " + request->Error());
    } else if (request->Text().empty()) {
        engine::Debug::LogError("Application info loaded empty data");
    } else {
        // Only the Android reader receives info, so fields set there before the load can carry
        // into its result. The iOS lookup starts without them.
        result = platform == engine::RuntimePlatform::IPhonePlayer
                     ? StorePageReader::ReadIOSLookup(request->Text())
                     : StorePageReader::ReadAndroidAppPage(request->Text(), info);
        // A failed read leaves info as it was, although the callback gets none.
        if (result) info = *result;
    }
    Report(result);
}

void ApplicationInfoLoader::Report(const std::optional<ApplicationInfo>& result) {
    // Callback and operation are both cleared before the call, so the callback can set a new
    // onLoaded and start another load on this loader without either being wiped.
    Result callback = std::move(onLoaded);
    onLoaded = nullptr;
    operation.reset();
    if (callback) callback(result);
}

// Encoding keeps an id containing "&" or "#" from changing the rest of the query.
std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, engine::SystemLanguage lang) {
    return StoreAddresses::Android() + "/store/apps/details?id=" + Utils::PercentEncode(appId) +
           "&hl=" + GetLanguageISO2(lang, engine::RuntimePlatform::Android);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId,
                                                              engine::SystemLanguage lang) {
    // The country is a path segment here, not a parameter: id 123 in Japanese ends as
    // "/jp/lookup?id=123".
    return StoreAddresses::IOSLookup() + "/" + GetLanguageISO2(lang, engine::RuntimePlatform::IPhonePlayer) +
           "/lookup?id=" + Utils::PercentEncode(iTunesId);
}

std::string ApplicationInfoLoader::GetLanguageISO2(engine::SystemLanguage lang, engine::RuntimePlatform platform) {
    const bool ios = platform == engine::RuntimePlatform::IPhonePlayer;
    for (const LanguageCodes& c : kCodes)
        if (c.language == lang) return ios ? c.ios : c.android;
    // Every platform other than iPhone takes the Android codes, in the table and in this fallback.
    return ios ? "us" : "en";
}

}  // namespace QLM
