/*
 * Gathers device facts from Linux system calls and files into one cached struct. Every getter and
 * setter goes through F(), which fills the cache when it is empty, so the first call of either
 * kind does the reading. A setter overwrites one field and leaves the others as read; Reset() only
 * empties the cache.
 */
#include "engine/platform/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

namespace engine {

namespace {

// The defaults stand for facts that could not be read. ReadFacts() does not fill the engine
// version or the graphics memory, so those keep their defaults until set.
struct Facts {
    std::string engine_version = SystemInfo::kEngineVersion;
    int processor_count = 0;
    int processor_mhz = 0;
    std::string operating_system;
    int system_memory_mb = 0;
    int graphics_memory_mb = 0;
};

// The first "cpu MHz" of /proc/cpuinfo, else the cpufreq maximum (kHz); 0 when neither is there.
int ReadProcessorMhz() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.rfind("cpu MHz", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) break;
        try {
            // stod skips the blank after the colon: " 2399.998" rounds to 2400.
            return static_cast<int>(std::lround(std::stod(line.substr(colon + 1))));
        } catch (const std::exception&) {
            // No usable number follows the colon, so leave the loop and try cpufreq.
            break;
        }
    }
    std::ifstream cpufreq("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    long khz = 0;
    // 3600000 kHz gives 3600 MHz.
    return cpufreq >> khz ? static_cast<int>(khz / 1000) : 0;
}

// PRETTY_NAME of /etc/os-release, unquoted; empty when there is none.
std::string ReadDistribution() {
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string value = line.substr(12);
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string ReadOperatingSystem() {
    std::string text;
    if (utsname name{}; uname(&name) == 0) text = std::string(name.sysname) + " " + name.release + " " + name.machine;
    std::string distribution = ReadDistribution();
    // Without a uname result the distribution stands alone, with no parentheses.
    if (!distribution.empty()) text += text.empty() ? distribution : " (" + distribution + ")";
    return text;
}

int ReadSystemMemoryMb() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long page_size = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell.
    if (pages <= 0 || page_size <= 0) return 0;
    // Widened before multiplying so that a 32-bit long cannot overflow: 4194304 pages of 4096
    // bytes are 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * page_size / (1024 * 1024));
}

Facts ReadFacts() {
    Facts facts;
    // The standard library may return 0 here when the count is unknown.
    facts.processor_count = static_cast<int>(std::thread::hardware_concurrency());
    facts.processor_mhz = ReadProcessorMhz();
    facts.operating_system = ReadOperatingSystem();
    facts.system_memory_mb = ReadSystemMemoryMb();
    return facts;
}

std::optional<Facts>& Cached() {
    static std::optional<Facts> facts;
    return facts;
}

Facts& F() {
    auto& facts = Cached();
    if (!facts) facts = ReadFacts();
    return *facts;
}

}  // namespace

// Refers into the cache, so the string must be copied if it is needed after Reset().
const std::string& SystemInfo::EngineVersion() { return F().engine_version; }
int SystemInfo::ProcessorCount() { return F().processor_count; }
int SystemInfo::ProcessorFrequency() { return F().processor_mhz; }
const std::string& SystemInfo::OperatingSystem() { return F().operating_system; }
int SystemInfo::SystemMemorySize() { return F().system_memory_mb; }
int SystemInfo::GraphicsMemorySize() { return F().graphics_memory_mb; }

void SystemInfo::SetEngineVersion(const std::string& version) { F().engine_version = version; }
void SystemInfo::SetProcessorCount(int count) { F().processor_count = count; }
void SystemInfo::SetProcessorFrequency(int mhz) { F().processor_mhz = mhz; }
void SystemInfo::SetOperatingSystem(const std::string& description) { F().operating_system = description; }
void SystemInfo::SetSystemMemorySize(int mb) { F().system_memory_mb = mb; }
void SystemInfo::SetGraphicsMemorySize(int mb) { F().graphics_memory_mb = mb; }
void SystemInfo::Reset() { Cached().reset(); }

}  // namespace engine
