#pragma once
// The addresses of the app stores (scheme and host, no trailing slash); the paths and queries
// built on them are fixed.
//
// Seam: the framework's configuration gives them with the store version check and store records;
// until then they are empty unless set.
#include <string>

namespace QLM {

class StoreAddresses {
public:
    static const std::string& Android();
    static const std::string& IOS();
    static const std::string& IOSLookup();
    static void Set(std::string android, std::string ios, std::string ios_lookup);
};

}  // namespace QLM
