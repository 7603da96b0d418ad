#pragma once
// The engine fixture for tests that run the whole game: every module (the engine's and the
// system's) back to a fresh start before and after each test, so one run never sees what another
// left behind.
#include "registration.h"
#include "support/engine_fixture.h"

namespace app {

class AppTest : public engine::EngineTest {
protected:
    void SetUp() override {
        ResetAll();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetAll();
    }
};

}  // namespace app
