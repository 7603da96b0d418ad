#pragma once
// The framework's configuration "FrameworkConfig" (assets/FrameworkConfig.json): the app stores'
// addresses, the limits of the requests sent to them, the default address of the open-address
// button and the key of the text obfuscation. Read from the resource folder on first use and kept;
// a missing or damaged file leaves the defaults, logged, and so does a field of the wrong type.
//
// The shipped file leaves the addresses and the key empty: an empty address sends nothing.
#include <cstdint>
#include <string>

#include "engine/data/reflect.h"
#include "engine/platform/http_client.h"

namespace QLM {

struct FrameworkConfigData {
    // Scheme and host of each store, no trailing slash; the paths and queries are fixed in code.
    std::string android_store;  // the Android store's pages
    std::string ios_store;      // the iOS store's pages
    std::string ios_lookup;     // the iOS store's lookup service
    // Limits of every store request; a time of 0 or less is none.
    float request_connect_timeout = 10;
    float request_total_timeout = 30;
    std::uint32_t request_max_reply_bytes = 8u * 1024 * 1024;
    std::string open_url_default;  // the maker's web site
    std::string cipher_key;        // 32 ASCII characters

    void Reflect(engine::FieldVisitor& f);
    // The request limits, with no headers.
    engine::HttpOptions RequestOptions() const;
};

class FrameworkConfig {
public:
    static constexpr const char* kResourceName = "FrameworkConfig";

    static const FrameworkConfigData& Get();
    // Replaces the configuration for the rest of the run (tests point it at their own server).
    static void Set(FrameworkConfigData data);
    // Forgets the configuration, so the next use reads the resource anew (between tests).
    static void Reset();
    // The stored form into `out`: fields it leaves out keep their values. False, `out` untouched,
    // when the text is not a JSON object.
    static bool Parse(const std::string& text, FrameworkConfigData& out);
};

}  // namespace QLM
