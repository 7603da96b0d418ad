/*
 * Requests a developer account's store page and passes the application id found there to the
 * callback. A refused account, an unsent request, a failed download and a read page all end in
 * Report, which gives up the callback before calling it, so a second report does nothing.
 */
#include "framework/store/account_info.h"

#include "engine/core/debug.h"
#include "framework/services/next_frame_call.h"
#include "framework/store/store_addresses.h"
#include "framework/store/store_page_reader.h"
#include "framework/store/store_request.h"

namespace QLM {

namespace {
constexpr const char* kPurpose = "Load Account page";
}  // namespace

std::shared_ptr<engine::HttpRequest> AccountInfo::LoadMostImportantApp(const std::string& accountID) {
    const bool ios = platform == engine::RuntimePlatform::IPhonePlayer;
    // The account comes from a downloaded page: it goes into an address only in its expected form.
    const bool usable =
        ios ? StorePageReader::IsIOSAccountId(accountID) : StorePageReader::IsAndroidAccountPath(accountID);
    if (!usable) {
        engine::Debug::LogWarning("Load Account page with NULL operation");
        // Reporting a frame later lets the caller receive its null request before the callback
        // runs.
        ReportNextFrame();
        return nullptr;
    }
    // The Android path already carries its query, so the language joins with "&":
    // "store/apps/dev?id=5" ends as "/store/apps/dev?id=5&hl=en".
    const std::string url = ios ? StoreAddresses::IOS() + "/us/developer/id" + accountID
                                : StoreAddresses::Android() + "/" + accountID + "&hl=en";
    std::shared_ptr<engine::HttpRequest> request = StoreRequest::Get(url, kPurpose);
    if (!request) {
        ReportNextFrame();
        return nullptr;
    }
    auto self = shared_from_this();
    // The captured self keeps this object alive while the request runs, even if the caller drops
    // its pointer.
    StoreRequest::WhenDone(request, [self, request] { self->OnPageLoaded(request); });
    return request;
}

void AccountInfo::OnPageLoaded(const std::shared_ptr<engine::HttpRequest>& request) {
    if (request->IsError()) {
        engine::Debug::LogWarning("Load Account page error: " + request->Error());
        return Report(std::nullopt);
    }
    Report(platform == engine::RuntimePlatform::IPhonePlayer
               ? StorePageReader::ReadIOSAccountPage(request->Text(), StoreAddresses::IOS())
               : StorePageReader::ReadAndroidAccountPage(request->Text()));
}

void AccountInfo::Report(const std::optional<std::string>& app_id) {
    // Moving the callback out first lets it set a new result without that being cleared
    // afterwards.
    Result callback = std::move(result);
    result = nullptr;
    if (callback) callback(app_id);
}

void AccountInfo::ReportNextFrame() {
    auto self = shared_from_this();
    NextFrameCall::Add(NextFrameCall::Callback([self] { self->Report(std::nullopt); }));
}

}  // namespace QLM
