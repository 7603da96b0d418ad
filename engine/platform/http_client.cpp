/*
 * Runs HTTP GETs on one curl multi handle without blocking. Get sets up an easy handle, adds it to
 * the multi handle and lists the request as open; Poll lets curl move data, which arrives through
 * Transfer::Write, and turns each finished transfer into a status and an error text. Success,
 * failure, abort and the destruction of an unfinished request all end in Finish, which frees the
 * curl side. The shared state has no lock, so the calls belong on one thread.
 */
#include "engine/platform/http_client.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kCancelled = "cancelled";

struct ClientState {
    CURLM* multi = nullptr;
    std::vector<HttpRequest*> open;
    std::shared_ptr<X509> trusted;  // the test hook's certificate
};

// Never deleted, so a request handle released during static destruction can still reach the list
// and the multi handle.
ClientState& S() {
    static ClientState* s = new ClientState();
    return *s;
}

CURLM* Multi() {
    ClientState& s = S();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
    }
    return s.multi;
}

long Millis(float seconds) { return seconds > 0 ? static_cast<long>(std::lround(seconds * 1000.0f)) : 0; }

// Adds the test hook's certificate to the store curl filled with the system's.
CURLcode AddTrusted(CURL*, void* ssl_ctx, void* cert) {
    if (X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(ssl_ctx)))
        X509_STORE_add_cert(store, static_cast<X509*>(cert));  // one already there is fine
    // A duplicate certificate leaves an error in the thread's OpenSSL queue; left there, it could
    // be blamed on the handshake that follows.
    ERR_clear_error();
    return CURLE_OK;
}

}  // namespace

struct HttpRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Keeps the certificate alive while curl holds a bare pointer to it, even when
    // TrustCertificate replaces it meanwhile.
    std::shared_ptr<X509> trusted;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle leaves the multi handle before its cleanup, as curl requires, and the header
    // list goes last because the easy handle still points to it.
    ~Transfer() {
        if (easy) {
            curl_multi_remove_handle(Multi(), easy);
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<HttpRequest*>(user);
        const size_t bytes = size * count;
        // Tested before appending: with a cap of 1000 and 900 bytes held, a chunk of 200 is
        // dropped whole and the body stays at 900. Exactly 1000 is allowed.
        if (request->body_.size() + bytes > request->cap_) {
            request->over_cap_ = true;
            return 0;  // ends the transfer with a write error
        }
        request->body_.append(data, bytes);
        return bytes;
    }
};

HttpRequest::HttpRequest(std::string url, std::size_t cap) : url_(std::move(url)), cap_(cap) {}

// curl and the open list hold bare pointers to the request, so an unfinished one must be withdrawn
// before its memory goes.
HttpRequest::~HttpRequest() {
    if (!done_) Finish(kCancelled);
}

void HttpRequest::Abort() {
    if (!done_) Finish(kCancelled);
}

// An empty error means success. The erase does nothing for a request that failed before it was
// listed.
void HttpRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    transfer_.reset();
    auto& open = S().open;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpOptions& options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(url, options.max_reply_bytes));
    CURLM* multi = Multi();
    auto transfer = std::make_unique<HttpRequest::Transfer>();
    CURL* easy = transfer->easy = multi ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Finish("the HTTP client could not start");
        return request;
    }
    const char* protocols = options.https_only ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connect_timeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Millis(options.total_timeout));
    // Ends a transfer early when the server announces too large a size; Write covers replies that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_reply_bytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    for (const auto& [name, value] : options.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if ((transfer->trusted = S().trusted)) {
        // A store cached from an earlier connection would not hold the extra certificate.
        curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddTrusted);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, transfer->trusted.get());
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        request->Finish("the HTTP client could not start");
        return request;
    }
    request->transfer_ = std::move(transfer);
    S().open.push_back(request.get());
    return request;
}

void HttpClient::Poll() {
    ClientState& s = S();
    // Also covers a multi handle that could not be made, since a request is listed only after
    // being added to one.
    if (s.open.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
        if (!request || !request->transfer_) continue;
        // Copied now, because Finish removes the easy handle and msg must not be used after that.
        const CURLcode code = msg->data.result;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &request->status_);
        std::string error;
        // The cap comes first, since a transfer stopped by Write would otherwise be reported as
        // curl's general write error.
        if (request->over_cap_ || code == CURLE_FILESIZE_EXCEEDED)
            error = "the reply is larger than " + std::to_string(request->cap_) + " bytes";
        else if (code != CURLE_OK)
            error = request->transfer_->error[0] ? request->transfer_->error : curl_easy_strerror(code);
        else if (request->status_ < 200 || request->status_ >= 300)
            error = "HTTP " + std::to_string(request->status_);
        request->Finish(std::move(error));
    }
}

void HttpClient::CancelAll() {
    // A copy, because each Abort erases its request from the list being walked.
    std::vector<HttpRequest*> open = S().open;
    for (HttpRequest* request : open) request->Abort();
}

int HttpClient::OpenRequests() { return static_cast<int>(S().open.size()); }

void HttpClient::TrustCertificate(const std::string& pem) {
    // Dropped first, so a text that fails to parse leaves no extra certificate. Requests already
    // started keep theirs.
    S().trusted.reset();
    if (pem.empty()) return;
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* cert = bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    ERR_clear_error();
    if (!cert) {
        Debug::LogError("HttpClient: the certificate to trust is not PEM");
        return;
    }
    S().trusted = std::shared_ptr<X509>(cert, &X509_free);
}

}  // namespace engine
