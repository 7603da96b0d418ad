/*
 * Extracts application records and account ids from store replies by searching for fixed markers,
 * without an HTML parser. Replies pass through Decode first, so the searches and character steps
 * work on valid UTF-8. Helpers report a missing marker as npos or an empty optional, and each
 * reader decides whether that ends the reading or just leaves a field unset. The account readers
 * return a text as found, and the two Is... functions test the form of such values.
 */
#include "framework/store/store_page_reader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/debug.h"
#include "framework/services/utils.h"

namespace QLM {

namespace {

constexpr std::size_t npos = std::string::npos;
// The UTF-8 bytes of U+FFFD, the replacement character.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

// ---- markers ----
constexpr std::string_view kIcon = "<img src=\"";
constexpr std::string_view kTitle = "itemprop=\"name\">";
constexpr std::string_view kDeveloper = "href=\"/store/apps/dev";
constexpr std::string_view kDeveloperPath = "store/apps/dev";
constexpr std::string_view kScreenshotItem = "data-screenshot-item-index=";
constexpr std::string_view kScreenshotSource = "srcset=\"";
constexpr std::string_view kDescription = "<meta itemprop=\"description\" ";
constexpr std::string_view kDescriptionContent = "content=\"";
constexpr std::string_view kDescriptionEnd = "\">";
constexpr std::string_view kVersion = ">Current Version<";
constexpr std::string_view kAndroidAppLink = "<a href=\"/store/apps/details?id=";
constexpr std::string_view kIOSAppPath = "/us/app/";
constexpr std::string_view kIOSTargetId = "&quot;targetId&quot;:&quot;";
constexpr std::string_view kQuot = "&quot;";

// The length of the valid UTF-8 sequence at `i`, 0 when none starts there.
std::size_t SequenceAt(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    // The lead byte fixes the length. C0 and C1 could only start overlong forms and F5 upwards
    // would exceed Unicode, so they give 0, as does a continuation byte in lead position.
    std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Continuation bytes have the bit form 10xxxxxx.
    for (std::size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    const unsigned char second = b(i + 1);
    if (c == 0xE0 && second < 0xA0) return 0;  // overlong
    if (c == 0xED && second > 0x9F) return 0;  // surrogates
    if (c == 0xF0 && second < 0x90) return 0;  // overlong
    if (c == 0xF4 && second > 0x8F) return 0;  // above U+10FFFF
    return n;
}

std::size_t Find(const std::string& text, std::string_view marker, std::size_t from) {
    // A start beyond the text gives npos, so callers can add marker lengths without checking the
    // range.
    return from > text.size() ? npos : text.find(marker, from);
}

// The text from `from` up to `terminator`, with `end` at the terminator; none when no terminator
// follows.
std::optional<std::string> UpTo(const std::string& text, std::size_t from, std::string_view terminator,
                                std::size_t& end) {
    const std::size_t at = Find(text, terminator, from);
    if (at == npos) return std::nullopt;
    // Set only on success, so a caller's position stays put when the terminator is missing.
    end = at;
    return text.substr(from, at - from);
}

// Where the character before byte `i` starts (the text is valid UTF-8).
std::size_t CharacterBefore(const std::string& text, std::size_t i) {
    if (i == 0) return 0;
    // Steps back over continuation bytes until it reaches a lead byte or the start.
    --i;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}

bool IsPathCharacter(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // '%' is left out because IsAndroidAccountPath checks it together with its two hex digits.
    return std::string_view("-._~!$&'()*+,;=:@/?").find(c) != std::string_view::npos;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

void WriteDiagnostic(const std::string& text) {
    const auto path =
        std::filesystem::path(engine::Application::TemporaryCachePath()) / StorePageReader::kDiagnosticFile;
    // Truncating means the file holds just the latest unreadable page.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings a failed write of buffered text into the stream state tested next.
    out.flush();
    if (!out) engine::Debug::LogWarning("Parse wrong Applciation page: " + path.string() + " cannot be written");
}

}  // namespace

// ---- text ----

std::string StorePageReader::Decode(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = SequenceAt(bytes, i);
        if (n == 0) {
            // Advancing a single byte resynchronises at the next valid character: E2 82 41 becomes
            // two replacement characters followed by "A".
            out += kReplacement;
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string StorePageReader::DecodeSlice(std::string_view bytes, std::size_t from, std::size_t count) {
    // Clamped because substr throws on a start past the end. A slice that begins or ends inside a
    // character shows replacement characters there.
    from = std::min(from, bytes.size());
    return Decode(bytes.substr(from, std::min(count, bytes.size() - from)));
}

// ---- records ----

std::optional<ApplicationInfo> StorePageReader::ReadAndroidAppPage(std::string_view reply, ApplicationInfo info) {
    // A page above the limit loses a fixed number of bytes at each end before decoding, so just
    // its middle is searched.
    const std::string text = reply.size() > kAppPageLimit
                                 ? DecodeSlice(reply, kAppPageFrom, reply.size() - kAppPageFrom - kAppPageTail)
                                 : Decode(reply);
    // `p` is the reading position: each field found moves it forward and a missing one leaves it.
    // The fields are therefore expected in the order of the blocks below.
    std::size_t p = 0, end = 0;

    const std::size_t icon = Find(text, kIcon, 0);
    std::optional<std::string> icon_url;
    if (icon != npos && icon > 0) icon_url = UpTo(text, icon + kIcon.size(), "\"", end);
    // The icon is the one required field. Without it the page counts as unreadable and its text is
    // saved for diagnosis; later fields may be absent and keep what the incoming `info` held.
    if (!icon_url) {
        engine::Debug::LogWarning("Parse wrong Applciation page");
        WriteDiagnostic(text);
        return std::nullopt;
    }
    info.artworkUrl100 = std::move(*icon_url);
    p = end;

    if (std::size_t at = Find(text, kTitle, p); at != npos && at > 0) {
        // Skips one more tag after the marker: in itemprop="name"><span>Chess</span> this finds
        // the end of <span>, and the title is "Chess".
        std::size_t gt = Find(text, ">", at + kTitle.size());
        if (gt != npos)
            if (auto title = UpTo(text, gt + 1, "<", end)) {
                info.trackName = Utils::UnencodeHtml(*title);
                p = end;
            }
    }
    if (std::size_t at = Find(text, kDeveloper, p); at != npos)
        if (auto rest = UpTo(text, at + kDeveloper.size(), "\"", end)) {
            // Puts back the path part consumed by the marker, without the leading slash:
            // href="/store/apps/dev?id=7" gives "store/apps/dev?id=7".
            std::string path = std::string(kDeveloperPath) + *rest;
            if (IsAndroidAccountPath(path))
                info.artistId = std::move(path);
            else
                engine::Debug::LogWarning(
                    "Parse Applciation page: the developer link is not an address path; left out");
            p = end;
        }
    if (std::size_t item = Find(text, kScreenshotItem, p); item != npos)
        if (std::size_t at = Find(text, kScreenshotSource, item + kScreenshotItem.size()); at != npos) {
            const std::size_t from = at + kScreenshotSource.size();
            // The address ends at a space or the closing quote, whichever comes first:
            // srcset="a.png 2x" gives "a.png". npos is the largest value, so min ignores the one
            // that is absent.
            const std::size_t stop = std::min(Find(text, " ", from), Find(text, "\"", from));
            if (stop != npos) {
                info.SetImageURL(text.substr(from, stop - from));
                p = stop;
            }
        }
    if (std::size_t meta = Find(text, kDescription, p); meta != npos)
        if (std::size_t at = Find(text, kDescriptionContent, meta + kDescription.size()); at != npos)
            if (auto description = UpTo(text, at + kDescriptionContent.size(), kDescriptionEnd, end)) {
                // Length is counted in code points, so the cut falls between characters.
                info.description = Utils::CodePointCount(*description) > kDescriptionLimit
                                       ? Utils::CutCodePoints(*description, kDescriptionCut) + "..."
                                       : std::move(*description);
                p = end;
            }
    if (std::size_t at = Find(text, kVersion, p); at != npos) {
        const std::size_t after = at + kVersion.size();
        if (std::size_t dot = Find(text, ".", after); dot != npos) {
            // The lower bound keeps a dot directly behind the marker from pulling in the marker's
            // last character.
            const std::size_t from = std::max(CharacterBefore(text, dot), after);
            if (auto version = UpTo(text, from, "<", end)) info.version = std::move(*version);
        }
    }
    return info;
}

std::optional<ApplicationInfo> StorePageReader::ReadIOSLookup(std::string_view reply) {
    // With exceptions switched off, malformed text gives a discarded value, which is tested below.
    engine::Json json = engine::Json::parse(Decode(reply), nullptr, false);
    const engine::Json* results = nullptr;
    if (!json.is_discarded() && json.is_object())
        if (auto it = json.find("results"); it != json.end() && it->is_array()) results = &*it;
    if (!results) {
        engine::Debug::LogWarning("AppiOSLookup is not readable");
        return std::nullopt;
    }
    if (results->empty()) {
        engine::Debug::LogError("AppiOSLookup is empty");
        return std::nullopt;
    }
    std::optional<ApplicationInfo> info;
    // `info` is assigned only once FromJson has returned; until then the result is none.
    Utils::TryCall("AppiOSLookup",
                   [&] { info = ApplicationInfo::FromJson(results->front(), "AppiOSLookup.results[0]"); });
    return info;
}

// ---- developer accounts ----

std::optional<std::string> StorePageReader::ReadAndroidAccountPage(std::string_view reply) {
    // Guards the unsigned subtraction below, which would wrap around for a shorter reply.
    if (reply.size() <= kAndroidAccountFrom + kAndroidAccountTail) return std::nullopt;
    const std::string text =
        DecodeSlice(reply, kAndroidAccountFrom, reply.size() - kAndroidAccountFrom - kAndroidAccountTail);
    const std::size_t at = Find(text, kAndroidAppLink, 0);
    if (at == npos || at == 0) return std::nullopt;
    std::size_t end = 0;
    auto id = UpTo(text, at + kAndroidAppLink.size(), "\"", end);
    if (!id || id->empty()) return std::nullopt;
    return id;
}

std::optional<std::string> StorePageReader::ReadIOSAccountPage(std::string_view reply, const std::string& ios_store) {
    if (reply.size() <= kIOSAccountLess) return std::nullopt;
    // The count may reach past the end of the reply; DecodeSlice shortens it to what is there.
    const std::string text = DecodeSlice(reply, kIOSAccountFrom, reply.size() - kIOSAccountLess);
    const std::string app_page = ios_store + std::string(kIOSAppPath);
    const std::size_t at = Find(text, app_page, 0);
    if (at == npos || at == 0) return std::nullopt;
    // Searched only behind the first application link, so an id earlier on the page is not taken.
    const std::size_t target = Find(text, kIOSTargetId, at + app_page.size());
    if (target == npos) return std::nullopt;
    std::size_t end = 0;
    // The value sits between escaped quotes: targetId&quot;:&quot;123&quot; yields "123".
    auto id = UpTo(text, target + kIOSTargetId.size(), kQuot, end);
    if (!id || id->empty()) return std::nullopt;
    return id;
}

bool StorePageReader::IsAndroidAccountPath(std::string_view path) {
    if (!path.starts_with(kDeveloperPath)) return false;
    for (std::size_t i = kDeveloperPath.size(); i < path.size(); ++i) {
        if (path[i] == '%') {
            // An escape needs both digits inside the text: "%2F" passes, while a path ending in
            // "%2" fails.
            if (i + 2 >= path.size() || !IsHex(path[i + 1]) || !IsHex(path[i + 2])) return false;
            i += 2;
        } else if (!IsPathCharacter(path[i])) {
            // Spaces, quotes, '#' and non-ASCII bytes end up here, including the replacement
            // characters from Decode.
            return false;
        }
    }
    return true;
}

bool StorePageReader::IsIOSAccountId(std::string_view id) {
    // The empty test is needed because all_of is true for an empty range.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace QLM
