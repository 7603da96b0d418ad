/*
 * Sends store requests and polls them once a frame until they finish. Get may return null and
 * WhenDone's routine dereferences what it is given, so a caller tests the result before passing it
 * on.
 */
#include "framework/store/store_request.h"

#include "engine/core/debug.h"
#include "engine/core/routine.h"
#include "framework/services/coroutine_handler.h"
#include "framework/settings/framework_config.h"

namespace QLM {

namespace {

// Both parameters are taken by value, so the routine owns them while it is suspended. A request
// already finished runs `then` without yielding.
engine::Routine AwaitRequest(std::shared_ptr<engine::HttpRequest> request, std::function<void()> then) {
    while (!request->IsDone()) co_await engine::NextFrame();
    then();
}

}  // namespace

std::shared_ptr<engine::HttpRequest> StoreRequest::Get(const std::string& url, const std::string& purpose) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        engine::Debug::Log(purpose + ": no store address is configured; nothing is sent");
        return nullptr;
    }
    engine::HttpOptions options = FrameworkConfig::Get().RequestOptions();
    // Replaces whatever headers the configured options carried.
    options.headers = {{"User-Agent", kUserAgent}};
    return engine::HttpClient::Get(url, options);
}

void StoreRequest::WhenDone(std::shared_ptr<engine::HttpRequest> request, std::function<void()> then) {
    CoroutineHandler::Start(AwaitRequest(std::move(request), std::move(then)), false);
}

}  // namespace QLM
