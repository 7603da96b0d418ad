#pragma once
// The publisher's own values, in one place: the default cross-promotion card and the deep-link
// host of the iOS links. Store hosts are not here: they are the framework's store addresses.
namespace QLM::Publisher {

inline constexpr const char* kName = "Potion Shop Games";
inline constexpr const char* kTagline = "Playful games for little witches and wizards";
// The developer pages, after the store's address.
inline constexpr const char* kAndroidDeveloperPath = "/store/apps/developer?id=Potion+Shop+Games";
inline constexpr const char* kIOSDeveloperPath = "/us/developer/id0000000001";
inline constexpr const char* kPromoImageURL = "https://media.potionshop.example/promo/wide.png";
inline constexpr const char* kIconURL = "https://media.potionshop.example/promo/icon.png";
// The deep link's host holds the track id between these two parts.
inline constexpr const char* kDeepLinkHostStart = "https://app";
inline constexpr const char* kDeepLinkHostEnd = ".links.potionshop.example/";

}  // namespace QLM::Publisher
