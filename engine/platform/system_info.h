#pragma once
// Facts about the device the game runs on, read from the operating system on first use: the
// engine's version, the processors, the operating system and the memory. A fact the system does
// not tell is 0 (or empty). Every fact has a setter so tests can pin it; Reset() forgets the
// pinned values and reads the system again.
#include <string>

namespace engine {

class SystemInfo {
public:
    // The version of this engine layer.
    static constexpr const char* kEngineVersion = "1.0.0";

    static const std::string& EngineVersion();
    static int ProcessorCount();
    // In MHz.
    static int ProcessorFrequency();
    // "Linux 6.1.0-18-amd64 x86_64 (Debian GNU/Linux 12 (bookworm))".
    static const std::string& OperatingSystem();
    // In MB.
    static int SystemMemorySize();
    // In MB; the software renderer and the headless back end have none of their own (0).
    static int GraphicsMemorySize();

    static void SetEngineVersion(const std::string& version);
    static void SetProcessorCount(int count);
    static void SetProcessorFrequency(int mhz);
    static void SetOperatingSystem(const std::string& description);
    static void SetSystemMemorySize(int mb);
    static void SetGraphicsMemorySize(int mb);
    static void Reset();
};

}  // namespace engine
