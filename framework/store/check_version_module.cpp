/*
 * Runs the daily version check as a chain: StaticAwake queues CheckVersion, which either starts
 * the download routine or goes straight to ShowCheckResult. The routine hands the decoded page to
 * ParsePage, which passes the version text to CompareVersion. The steps share their result through
 * preference keys rather than return values: CompareVersion writes the pending update, and
 * ShowCheckResult reads it back, so the box looks the same after a fresh check and after a start
 * without a network.
 */
#include "framework/store/check_version_module.h"

#include <charconv>

#include "engine/core/debug.h"
#include "engine/data/prefs.h"
#include "engine/platform/application.h"
#include "framework/services/const_settings.h"
#include "framework/services/coroutine_handler.h"
#include "framework/services/next_frame_call.h"
#include "framework/services/utils.h"
#include "framework/store/application_info_loader.h"
#include "framework/store/store_page_reader.h"
#include "framework/store/store_request.h"
#include "framework/ui/warning_panel.h"

namespace QLM {

namespace {

constexpr const char* kFailed = "Check version on market failed! Error: ";

// Both keys go together: a first-found date left behind would make the next update inherit an old
// countdown to the forced box.
void ClearPendingUpdate() {
    engine::Prefs::DeleteKey(CheckVersionModule::firstRequereUpdatePref);
    engine::Prefs::DeleteKey(CheckVersionModule::requereUpdateVersionPref);
    NextFrameCall::SavePrefs();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- the check ----

void CheckVersionModule::StaticAwake() {
    if (Utils::GetTargetPlatform() != engine::RuntimePlatform::Android) return;
    NextFrameCall::Add(NextFrameCall::Callback(&CheckVersionModule::CheckVersion));
}

void CheckVersionModule::CheckVersion() {
    const bool online = engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    if (online && Utils::HasTimePassed(dataLastCheckVersionPref, kCheckIntervalDays, true))
        CoroutineHandler::Start(DownloadVersionGooglePlay(), false);
    else
        ShowCheckResult();
}

engine::Routine CheckVersionModule::DownloadVersionGooglePlay() {
    // The page is requested in English because kVersionMarker is English text that ParsePage looks
    // up literally.
    const std::string url = ApplicationInfoLoader::GetAndroidAppInfoURL(ConstSettings::GetApplicationAlias(),
                                                                        engine::SystemLanguage::English);
    std::shared_ptr<engine::HttpRequest> request = StoreRequest::Get(url, "Check version on market");
    if (!request) {  // nothing configured: the stored state, as offline
        ShowCheckResult();
        co_return;
    }
    while (!request->IsDone()) co_await engine::NextFrame();
    // Stays false on a failed request, so the routine ends by clearing the pending update, just as
    // for a page without a version.
    bool found = false;
    if (request->IsError()) {
        engine::Debug::LogWarning(kFailed + request->Error());
    } else {
        // Dated before parsing and only on a successful download: an unreadable page still starts
        // the one-day interval, while a failed request leaves the old date in place.
        Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
        found = ParsePage(StorePageReader::Decode(request->Text()));
    }
    request.reset();
    if (!found) ClearPendingUpdate();
}

// True means that a version text was located, not that it was newer or even well formed; the
// caller clears the pending update only on false.
bool CheckVersionModule::ParsePage(const std::string& page) {
    const std::size_t at = page.find(kVersionMarker);
    if (at == std::string::npos || at == 0) {
        engine::Debug::LogWarning(std::string(kFailed) + "not found version");  // every failure is a log line
        return false;
    }
    // Cutting by code points keeps the 120-character limit from splitting a multi-byte character.
    const std::string snippet = Utils::CutCodePoints(
        std::string_view(page).substr(at + std::string_view(kVersionMarker).size()), kSnippetLength);
    engine::Debug::Log(snippet);
    // Looks for the first tag end directly followed by a digit. With "/div><span>1.2.3</span>" the
    // first '>' is followed by '<' and skipped, the second by '1', and the text up to the next '<'
    // gives "1.2.3".
    for (std::size_t gt = snippet.find('>'); gt != std::string::npos && gt + 1 < snippet.size();
         gt = snippet.find('>', gt + 1)) {
        if (!IsDigit(snippet[gt + 1])) continue;
        const std::size_t lt = snippet.find('<', gt + 1);
        // The snippet ended inside the number, so it may be cut short; it is not compared, and the
        // stored state stays as it is.
        if (lt == std::string::npos) return true;
        const std::string version = snippet.substr(gt + 1, lt - gt - 1);
        const std::size_t length = Utils::CodePointCount(version);
        // "1.10" has 4 characters and "1.2.3" has 5, so both go on to the comparison.
        if (length == 4 || length == 5) {
            // ShowCheckResult reads the stored state again, so nothing appears when the comparison
            // has just cleared it.
            if (CompareVersion(version)) ShowCheckResult();
        } else {
            engine::Debug::LogWarning(std::string(kFailed) + "wrong version size " + std::to_string(length) +
                                      " chars.");
        }
        return true;
    }
    engine::Debug::LogWarning(std::string(kFailed) + "not found version");
    return false;
}

bool CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
    const std::string& own_text = engine::Application::Version();
    bool update = false;
    if (!loadedVersion.empty()) {
        const auto market = ParseVersion(loadedVersion);
        const auto own = ParseVersion(own_text);
        if (!market || !own) {
            engine::Debug::LogError(std::string(kFailed) + "'" + (market ? own_text : loadedVersion) +
                                    "' is not a version");
            return false;
        }
        // Vectors compare numerically from the left: {1, 9} is below {1, 10}, although "1.9" sorts
        // above "1.10" as text.
        update = *own < *market;
    }
    if (!update) {
        ClearPendingUpdate();
        engine::Debug::Log("Version in market: '" + loadedVersion + "' no update required.");
    } else {
        engine::Prefs::SetString(requereUpdateVersionPref, loadedVersion);
        // An existing date is kept when a still newer version turns up, so the 14 days run from
        // the first update found.
        if (!engine::Prefs::HasKey(firstRequereUpdatePref)) Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
        NextFrameCall::SavePrefs();
        engine::Debug::LogWarning("Version in market: '" + loadedVersion + "' need update.");
    }
    OnVersionChecked().Invoke(loadedVersion);
    return true;
}

// ---- the stored state ----

bool CheckVersionModule::IsAvailableUpdateApp() {
    // The stored version is compared with the running one again, because the application may have
    // been updated since the check: stored "1.3.0" against own "1.3.0" is no longer pending.
    const std::string stored = engine::Prefs::GetString(requereUpdateVersionPref, "");
    if (stored.empty()) return false;
    const auto market = ParseVersion(stored);
    const auto own = ParseVersion(engine::Application::Version());
    return market && own && *own < *market;
}

void CheckVersionModule::ShowCheckResult() {
    if (!IsAvailableUpdateApp()) return;
    const bool forced = Utils::HasTimePassed(firstRequereUpdatePref, kForcedUpdateDays, false);
    WarningPanel* box = WarningPanel::ShowUpdateApplication();
    // After the 14 days cancel is bound to Quit; before that it gets an empty action.
    if (forced)
        box->OnCancel(engine::Action<>(&engine::Application::Quit), false)->OnFadeClick({}, false);
    else
        box->OnCancel({}, true)->OnFadeClick({}, true);
}

SafeEvent<const std::string&>& CheckVersionModule::OnVersionChecked() {
    static SafeEvent<const std::string&> event;
    return event;
}

std::optional<std::vector<int>> CheckVersionModule::ParseVersion(std::string_view text) {
    std::vector<int> parts;
    std::size_t from = 0;
    while (true) {
        // With no further dot, find gives npos and min turns it into the text's end, which marks
        // the last part.
        const std::size_t dot = std::min(text.find('.', from), text.size());
        const std::string_view part = text.substr(from, dot - from);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The digit test rejects a minus sign, which from_chars would accept. The other tests
        // reject an empty part ("1..2", "1.2."), trailing characters ("1.2b") and a number too
        // large for int.
        if (part.empty() || !IsDigit(part.front()) || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        parts.push_back(value);
        if (dot == text.size()) break;
        from = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

}  // namespace QLM
