#pragma once
// Reads what the framework needs out of app-store replies: an application's record from its
// Android details page or the iOS lookup, and the most important application of a developer
// account page. Store pages are outside input: every slice and search offset stays inside the
// reply, a marker without its terminator counts as not found, and bytes are decoded as UTF-8
// with broken or cut sequences replaced, so no cut splits a character.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/store/application_info.h"

namespace QLM {

class StorePageReader {
public:
    // Where a page that could not be read is written, in the temporary cache folder.
    static constexpr const char* kDiagnosticFile = "LastPageAdContent.data";
    // A larger app page is read only from kAppPageFrom up to kAppPageTail bytes before its end.
    static constexpr std::size_t kAppPageLimit = 350000;
    static constexpr std::size_t kAppPageFrom = 220000;
    static constexpr std::size_t kAppPageTail = 30000;
    // An Android account page is read from kAndroidAccountFrom up to kAndroidAccountTail bytes
    // before its end; an iOS one from kIOSAccountFrom on, its length less kIOSAccountLess bytes.
    static constexpr std::size_t kAndroidAccountFrom = 190000;
    static constexpr std::size_t kAndroidAccountTail = 20000;
    static constexpr std::size_t kIOSAccountFrom = 15000;
    static constexpr std::size_t kIOSAccountLess = 100000;
    static constexpr std::size_t kDescriptionLimit = 100;  // characters
    static constexpr std::size_t kDescriptionCut = 95;

    // ---- text ----
    // The bytes as UTF-8; every byte that starts no valid sequence becomes U+FFFD.
    static std::string Decode(std::string_view bytes);
    // Decode of `count` bytes from `from`, both clamped to the reply.
    static std::string DecodeSlice(std::string_view bytes, std::size_t from, std::size_t count);

    // ---- records ----
    // The Android details page over `preset`; none when the page shows no icon, and the page is
    // then written to the diagnostic file.
    static std::optional<ApplicationInfo> ReadAndroidAppPage(std::string_view reply, ApplicationInfo preset);
    // The first record of the iOS lookup's "results"; none for an empty list or an unreadable reply.
    static std::optional<ApplicationInfo> ReadIOSLookup(std::string_view reply);

    // ---- developer accounts ----
    static std::optional<std::string> ReadAndroidAccountPage(std::string_view reply);
    // `ios_store` is the iOS store's address: the page links its applications below it.
    static std::optional<std::string> ReadIOSAccountPage(std::string_view reply, const std::string& ios_store);
    // "store/apps/dev" followed only by characters of an address's path and query.
    static bool IsAndroidAccountPath(std::string_view path);
    // Decimal digits only.
    static bool IsIOSAccountId(std::string_view id);
};

}  // namespace QLM
