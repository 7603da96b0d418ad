/*
 * Sends requests to a test server and waits for them by polling. HttpClient::Get returns a shared
 * handle at once; HttpClient::Poll then moves the requests on, called by Finish or, once the
 * platform module is registered, by the frame loop. The finished handle carries the status, text
 * and error. Open requests and trusted certificates belong to the client as a whole and not to a
 * handle, so the order of calls within a test matters.
 */
#include "engine/platform/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/loop.h"
#include "engine/platform/platform_module.h"
#include "support/engine_fixture.h"
#include "support/http_test_server.h"

namespace engine {
namespace {

using testsupport::HttpTestServer;

// Polls as the frame loop does, until the request is done or `limit` seconds of wall time passed.
bool Finish(const std::shared_ptr<HttpRequest>& request, double limit = 15) {
    // The steady clock does not jump when the system time is changed, so the limit holds.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
        HttpClient::Poll();
        // A short pause keeps the loop from using up a core while the reply is on its way.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // False means that time ran out, so callers assert on it before they look at the reply.
    return request->IsDone();
}

class HttpClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test waits for a
        // server that did not start.
        ASSERT_TRUE(server.Running());
    }

    HttpTestServer server{false};
};

TEST_F(HttpClientTest, AGetBringsTheBodyAndSendsItsHeaders) {
    server.Body("/page", "hello");
    server.Route("/agent", {{"echo", "User-Agent"}});

    auto page = HttpClient::Get(server.Url("/page"));
    HttpOptions options;
    options.headers = {{"User-Agent", "PotionShop/1.0"}};
    auto agent = HttpClient::Get(server.Url("/agent"), options);

    // Both requests are already under way. Poll is not tied to one handle, so waiting for the page
    // can move the other one on as well.
    ASSERT_TRUE(Finish(page));
    ASSERT_TRUE(Finish(agent));
    EXPECT_FALSE(page->IsError()) << page->Error();
    EXPECT_EQ(page->Status(), 200);
    EXPECT_EQ(page->Text(), "hello");
    EXPECT_EQ(agent->Text(), "PotionShop/1.0");
    // Finished requests leave the count although both handles are still held.
    EXPECT_EQ(HttpClient::OpenRequests(), 0);
}

TEST_F(HttpClientTest, RedirectsAreFollowedFiveTimesAtMost) {
    // Links /r0 to /r1 and so on up to /r6, the only one with a body. Starting at /r0 takes six
    // redirects, one too many, and has to end as an error.
    for (int i = 0; i < 6; ++i) server.Route("/r" + std::to_string(i), {{"location", "/r" + std::to_string(i + 1)}});
    server.Body("/r6", "end");

    auto five = HttpClient::Get(server.Url("/r1"));  // r1 .. r6: five redirects
    auto six = HttpClient::Get(server.Url("/r0"));

    ASSERT_TRUE(Finish(five));
    ASSERT_TRUE(Finish(six));
    EXPECT_EQ(five->Text(), "end");
    EXPECT_FALSE(five->IsError());
    EXPECT_TRUE(six->IsError());
}

TEST_F(HttpClientTest, EveryLimitAndFailureEndsTheRequestWithAnError) {
    server.Route("/missing", {{"status", 404}, {"body", "not here"}});
    server.Route("/big", {{"size", 4096}});
    server.Route("/silent", {{"silent", true}});
    server.Route("/drip", {{"drip", true}});
    struct Case {
        const char* name;
        std::string url;
        HttpOptions options;
    };
    HttpOptions small;
    // Below the 4096 bytes that /big sends, so the cap is passed while the reply is being read.
    small.max_reply_bytes = 1024;
    HttpOptions quick;
    // Half a second in total has to end both a server that says nothing and one that keeps
    // trickling. A timer restarted by arriving data would not stop the second.
    quick.total_timeout = 0.5f;
    HttpOptions https;
    https.https_only = true;
    const Case cases[] = {
        {"error status", server.Url("/missing"), {}},
        {"over the cap", server.Url("/big"), small},
        {"silent server", server.Url("/silent"), quick},
        {"dripping server", server.Url("/drip"), quick},
        {"http when https only", server.Url("/big"), https},
        {"nobody listening", "http://127.0.0.1:1/", {}},
        {"not an address", "::nothing::", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto start = std::chrono::steady_clock::now();
        auto request = HttpClient::Get(c.url, c.options);
        ASSERT_TRUE(Finish(request));
        EXPECT_TRUE(request->IsError());
        EXPECT_FALSE(request->Error().empty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));  // not the 30 s default
    }
}

TEST_F(HttpClientTest, AnErrorStatusKeepsItsStatusAndBody) {
    server.Route("/missing", {{"status", 404}, {"body", "not here"}});
    auto request = HttpClient::Get(server.Url("/missing"));
    ASSERT_TRUE(Finish(request));
    // The request counts as failed, yet the reply is still read, so a caller can use what the
    // server said.
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
    EXPECT_EQ(request->Text(), "not here");
}

TEST_F(HttpClientTest, DroppingTheHandleOrCancellingEndsTheRequest) {
    server.Route("/silent", {{"silent", true}});
    auto kept = HttpClient::Get(server.Url("/silent"));
    // With its only handle gone, the request no longer counts as open after the next Poll. The
    // kept one remains, hence the 1 below.
    HttpClient::Get(server.Url("/silent"));  // dropped at once
    HttpClient::Poll();
    EXPECT_EQ(HttpClient::OpenRequests(), 1);

    // Ends the kept request on the spot: no Poll follows before the checks.
    HttpClient::CancelAll();

    EXPECT_TRUE(kept->IsDone());
    EXPECT_EQ(kept->Error(), "cancelled");
    EXPECT_EQ(HttpClient::OpenRequests(), 0);
}

TEST_F(HttpClientTest, TheFrameLoopPollsAndTheQuitCancels) {
    // Connects the client to the frame loop. Nothing below calls Poll directly, so the page can
    // only arrive through the frames.
    RegisterPlatformModule();
    server.Body("/page", "hello");
    server.Route("/silent", {{"silent", true}});
    auto page = HttpClient::Get(server.Url("/page"));
    auto silent = HttpClient::Get(server.Url("/silent"));

    // Limited by real time and not by a number of frames, since the reply takes real time however
    // fast the frames run.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!page->IsDone() && std::chrono::steady_clock::now() < until) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(page->Text(), "hello");
    EXPECT_FALSE(silent->IsDone());

    // The silent request is cancelled by the time Quit returns, so a server that never answers
    // cannot hold up the end.
    Loop::Quit();
    EXPECT_EQ(silent->Error(), "cancelled");
}

// The same set-up over TLS. The server has to offer its certificate, because the tests pass it to
// TrustCertificate before they expect a reply.
class HttpsClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.Running());
        ASSERT_FALSE(server.Certificate().empty());
        server.Body("/page", "secret");
    }

    HttpTestServer server{true};
};

TEST_F(HttpsClientTest, AnUntrustedCertificateIsRefusedAndATrustedOneServes) {
    // Has to come before TrustCertificate, while the client does not yet know the certificate.
    auto refused = HttpClient::Get(server.Url("/page"));
    ASSERT_TRUE(Finish(refused));
    EXPECT_TRUE(refused->IsError());
    // A refused connection must not let any of the body through.
    EXPECT_TRUE(refused->Text().empty());

    HttpClient::TrustCertificate(server.Certificate());
    HttpOptions https;
    https.https_only = true;
    auto served = HttpClient::Get(server.Url("/page"), https);
    ASSERT_TRUE(Finish(served));
    EXPECT_FALSE(served->IsError()) << served->Error();
    EXPECT_EQ(served->Text(), "secret");
}

TEST_F(HttpsClientTest, AnHttpsOnlyRequestRefusesARedirectToHttp) {
    HttpClient::TrustCertificate(server.Certificate());
    // The first address is https with a trusted certificate, so the request may start. The
    // https-only rule has to be applied again to the address the redirect names.
    server.Route("/away", {{"location", "http://127.0.0.1:1/page"}});
    HttpOptions https;
    https.https_only = true;
    auto request = HttpClient::Get(server.Url("/away"), https);
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request->IsError());
}

}  // namespace
}  // namespace engine
