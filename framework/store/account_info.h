#pragma once
// Finds the most important application of a developer account on the store's public page.
//
// Seam: the page reader comes with the store version check and store records; until then every
// lookup reports none, on the next frame, as a failed request would.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/application.h"

namespace QLM {

class AccountInfo : public std::enable_shared_from_this<AccountInfo> {
public:
    // The application id found, or none.
    using Result = std::function<void(const std::optional<std::string>& app_id)>;

    AccountInfo(engine::RuntimePlatform platform, Result result) : result(std::move(result)), platform(platform) {}
    // Reports once; the object keeps itself alive until then (make it with std::make_shared).
    void LoadMostImportantApp(const std::string& accountID);

    Result result;
    engine::RuntimePlatform platform;
};

}  // namespace QLM
