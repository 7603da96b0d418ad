#pragma once
// A GET to an app store as every store reader sends it: the fixed browser User-Agent and the
// request limits of "FrameworkConfig".
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/http_client.h"

namespace QLM {

class StoreRequest {
public:
    static constexpr const char* kUserAgent =
        "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

    // An address that does not open with http:// or https:// (an unset store address gives one)
    // sends nothing: one information line naming `purpose`, and null.
    static std::shared_ptr<engine::HttpRequest> Get(const std::string& url, const std::string& purpose);
    // Calls `then` on the first frame the request is done, from a routine on the persistent host
    // that holds the request (and what `then` holds) until then.
    static void WhenDone(std::shared_ptr<engine::HttpRequest> request, std::function<void()> then);
};

}  // namespace QLM
