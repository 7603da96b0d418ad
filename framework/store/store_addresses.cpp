#include "framework/store/store_addresses.h"

namespace QLM {

namespace {
struct Addresses {
    std::string android, ios, ios_lookup;
};
Addresses& A() {
    static Addresses addresses;
    return addresses;
}
}  // namespace

const std::string& StoreAddresses::Android() { return A().android; }
const std::string& StoreAddresses::IOS() { return A().ios; }
const std::string& StoreAddresses::IOSLookup() { return A().ios_lookup; }

void StoreAddresses::Set(std::string android, std::string ios, std::string ios_lookup) {
    A() = {std::move(android), std::move(ios), std::move(ios_lookup)};
}

}  // namespace QLM
