#pragma once
// HTTP GET over libcurl's multi interface, driven by the frame loop: Poll() runs once a frame on
// the main thread and never waits on a socket or a name lookup (names resolve on curl's resolver
// thread). http and https, at most 5 redirects, certificates always checked; a status outside
// 2xx is an error. Every request carries its own limits: a connect time-out, a total time-out and
// a reply cap end it with an error, and it may be kept to https (its redirects too). Loopback
// addresses never go through a proxy. Requests still open when the application quits are
// cancelled.
//
// A request lives as long as its handle: dropping the last handle cancels it.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpOptions {
    std::vector<std::pair<std::string, std::string>> headers;
    // A time limit of 0 or less is none.
    float connect_timeout = 10;  // seconds
    float total_timeout = 30;    // seconds, from the start to the last byte
    std::size_t max_reply_bytes = 8u * 1024 * 1024;
    bool https_only = false;
};

class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    // Done without a 2xx reply: no connection, a time-out, the cap, a refused scheme, an error
    // status, cancelled.
    bool IsError() const { return done_ && !error_.empty(); }
    const std::string& Error() const { return error_; }
    // The last reply's status; 0 before one arrived.
    long Status() const { return status_; }
    // The body as far as it arrived.
    const std::string& Text() const { return body_; }
    // Ends the request with the error "cancelled"; nothing for a finished one.
    void Abort();

private:
    friend class HttpClient;
    struct Transfer;
    HttpRequest(std::string url, std::size_t cap);
    void Finish(std::string error);

    std::string url_;
    std::size_t cap_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool over_cap_ = false;
    std::unique_ptr<Transfer> transfer_;
};

class HttpClient {
public:
    // Starts a GET; the handle is done at once (with an error) when the address cannot be used.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
    // Moves every open request on; once a frame.
    static void Poll();
    // Ends every open request with the error "cancelled".
    static void CancelAll();
    static int OpenRequests();

    // Test hook: one more certificate (PEM) trusted besides the system's; empty removes it.
    static void TrustCertificate(const std::string& pem);
};

}  // namespace engine
