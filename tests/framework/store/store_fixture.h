#pragma once
// The framework with its message boxes (PanelsTest), a loopback HTTP server of the test's own and
// "FrameworkConfig" pointing every store at it, with short request limits.
#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/http_client.h"
#include "framework/settings/framework_config.h"
#include "framework/ui/panels_fixture.h"
#include "support/http_test_server.h"

namespace QLM::testing {

class StoreTest : public PanelsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        PanelsTest::SetUp();
        engine::Application::SetDataDir(prefs_.String());
        FrameworkConfig::Set(Config());
    }

    // Every store at the server; a request ends after `total_timeout` seconds.
    FrameworkConfigData Config(float total_timeout = 5, std::uint32_t cap = 8u * 1024 * 1024) const {
        FrameworkConfigData config;
        config.android_store = config.ios_store = config.ios_lookup = server.Url("");
        config.request_connect_timeout = 2;
        config.request_total_timeout = total_timeout;
        config.request_max_reply_bytes = cap;
        return config;
    }

    // Frames until `done` holds; the server is real, so at most `limit` seconds of wall time pass
    // (a time-out of the client, not this limit, ends a request that never finishes). Gives the
    // frames stepped, or -1 when `done` never held.
    template <class Pred>
    int StepUntil(Pred done, double limit = 60) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        int frames = 0;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return -1;
            Frames(1);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    // Frames until no request is open, then two more for the routine that polls it.
    void StepUntilAnswered() {
        ASSERT_GE(StepUntil([] { return engine::HttpClient::OpenRequests() == 0; }), 0);
        Frames(2);
    }

    testsupport::HttpTestServer server{false};
};

}  // namespace QLM::testing
