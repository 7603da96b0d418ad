#pragma once
// Finds the most important application of a developer account: the first application its public
// store page links.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/http_client.h"

namespace QLM {

class AccountInfo : public std::enable_shared_from_this<AccountInfo> {
public:
    // The application id found, or none.
    using Result = std::function<void(const std::optional<std::string>& app_id)>;

    AccountInfo(engine::RuntimePlatform platform, Result result) : result(std::move(result)), platform(platform) {}
    // Reports once; the object keeps itself alive until then (make it with std::make_shared).
    // The account is an Android developer page path ("store/apps/dev?id=…") or an iOS account id
    // (digits); anything else, like an address that cannot be sent, reports none on the next
    // frame. Gives the running request, if any.
    std::shared_ptr<engine::HttpRequest> LoadMostImportantApp(const std::string& accountID);

    Result result;
    engine::RuntimePlatform platform;

private:
    void OnPageLoaded(const std::shared_ptr<engine::HttpRequest>& request);
    void Report(const std::optional<std::string>& app_id);
    void ReportNextFrame();
};

}  // namespace QLM
