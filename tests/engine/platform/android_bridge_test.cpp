/*
 * Calls static methods by class and method name, answered by handlers registered from C++. A
 * handler takes a list of variant arguments and returns one variant. An unknown class or method, a
 * throwing handler and a wrong type all reach the caller as AndroidJavaException. The last test
 * installs a simulated vibrator under a class name and reads back what it recorded.
 */
#include "engine/platform/android_bridge.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/platform/simulated_vibrator.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using AndroidBridgeTest = EngineTest;

TEST_F(AndroidBridgeTest, UnknownClassesMethodsAndThrowsAreFailures) {
    EXPECT_THROW(AndroidJavaClass("com.example.Nothing"), AndroidJavaException);

    // Registering a method is what makes its class known, so this has to come before the
    // AndroidJavaClass below is built.
    AndroidBridge::RegisterMethod("com.example.Plugin", "fail",
                                  [](const AndroidArgs&) -> AndroidValue { throw std::runtime_error("boom"); });
    AndroidJavaClass plugin("com.example.Plugin");
    EXPECT_THROW(plugin.CallStatic("missing"), AndroidJavaException);
    try {
        plugin.CallStatic("fail");
        FAIL() << "no failure";
    } catch (const AndroidJavaException& e) {
        // The handler's own text has to survive the change of exception type.
        EXPECT_NE(std::string(e.what()).find("boom"), std::string::npos);
    }
}

TEST_F(AndroidBridgeTest, AStaticCallPassesArgumentsAndGivesItsResult) {
    AndroidBridge::RegisterMethod("com.example.Plugin", "greet", [](const AndroidArgs& args) -> AndroidValue {
        return "hello " + std::get<std::string>(args.at(0));
    });
    AndroidJavaClass plugin("com.example.Plugin");
    EXPECT_EQ(plugin.CallStatic<std::string>("greet", {std::string("fox")}), "hello fox");
    // The handler returned a string. Asking for an int is an error, not a conversion.
    EXPECT_THROW(plugin.CallStatic<int>("greet", {std::string("fox")}), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, TheSimulatedVibratorLogsAndRecordsEachDuration) {
    ScopedLogCapture log;
    SimulatedVibrator::Install("com.example.Vibrator");
    AndroidJavaClass vibrator("com.example.Vibrator");

    vibrator.CallStatic("Vibrate", {std::int64_t{20}});
    vibrator.CallStatic("Vibrate", {std::int64_t{300}});

    EXPECT_EQ(SimulatedVibrator::Durations(), (std::vector<std::int64_t>{20, 300}));
    EXPECT_TRUE(log.Contains("Vibrator: 20 ms"));
    EXPECT_THROW(vibrator.CallStatic("Vibrate", {20}), AndroidJavaException);  // an int, not a long
}

}  // namespace
}  // namespace engine
