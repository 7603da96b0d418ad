#pragma once
// Ad types as bit flags; the layout equals the ads SDK's own, so a value goes to it unchanged.
#include <cstdint>

namespace QLM {

enum class AdTypeFlags : std::int32_t {
    None = 0,
    Small = 1,  // the banner
    Interstitial = 2,
    Rewarded = 4,
    Native = 8,
    Everything = 15,
};

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr AdTypeFlags operator~(AdTypeFlags a) { return static_cast<AdTypeFlags>(~static_cast<std::int32_t>(a)); }
constexpr bool HasFlag(AdTypeFlags value, AdTypeFlags flag) { return (value & flag) == flag; }

}  // namespace QLM
