#pragma once
// The addresses of the app stores (scheme and host, no trailing slash), from "FrameworkConfig";
// the paths and queries built on them are fixed. The shipped configuration leaves them empty.
#include <string>

namespace QLM {

class StoreAddresses {
public:
    static const std::string& Android();
    static const std::string& IOS();
    static const std::string& IOSLookup();
    // Replaces the three for the rest of the run.
    static void Set(std::string android, std::string ios, std::string ios_lookup);
};

}  // namespace QLM
