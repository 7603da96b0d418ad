/*
 * Reads and replaces the store addresses inside the shared framework configuration; no copy is
 * kept here.
 */
#include "framework/store/store_addresses.h"

#include "framework/settings/framework_config.h"

namespace QLM {

const std::string& StoreAddresses::Android() { return FrameworkConfig::Get().android_store; }
const std::string& StoreAddresses::IOS() { return FrameworkConfig::Get().ios_store; }
const std::string& StoreAddresses::IOSLookup() { return FrameworkConfig::Get().ios_lookup; }

void StoreAddresses::Set(std::string android, std::string ios, std::string ios_lookup) {
    // Starts from a full copy of the current configuration, so the fields other than these three
    // survive the Set.
    FrameworkConfigData data = FrameworkConfig::Get();
    data.android_store = std::move(android);
    data.ios_store = std::move(ios);
    data.ios_lookup = std::move(ios_lookup);
    FrameworkConfig::Set(std::move(data));
}

}  // namespace QLM
