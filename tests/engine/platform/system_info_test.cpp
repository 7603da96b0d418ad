/*
 * Checks that SystemInfo reports the real machine until a setter pins a value, and that Reset
 * drops the pinned values again.
 */
#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemInfoTest, TheFactsComeFromTheSystemUntilATestPinsThem) {
    // There is no fixture here, so the test clears the shared values itself, before and after.
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::EngineVersion(), SystemInfo::kEngineVersion);
    EXPECT_GT(SystemInfo::ProcessorCount(), 0);
    EXPECT_GE(SystemInfo::ProcessorFrequency(), 0) << "0 where the machine does not tell";
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux ", 0), 0u) << SystemInfo::OperatingSystem();
    EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
    EXPECT_EQ(SystemInfo::GraphicsMemorySize(), 0);

    SystemInfo::SetProcessorCount(2);
    SystemInfo::SetOperatingSystem("TestOS");
    SystemInfo::SetGraphicsMemorySize(256);
    EXPECT_EQ(SystemInfo::ProcessorCount(), 2);
    EXPECT_EQ(SystemInfo::OperatingSystem(), "TestOS");
    EXPECT_EQ(SystemInfo::GraphicsMemorySize(), 256);
    SystemInfo::Reset();
    EXPECT_NE(SystemInfo::OperatingSystem(), "TestOS");
}

}  // namespace
}  // namespace engine
