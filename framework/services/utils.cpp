/*
 * Provides time stamps, number parsing, fade speeds, text clean-up and clip lookup, keeping
 * nothing between calls except what goes into the preference store. A time stamp travels from the
 * wall clock to ticks, gets its kind bit, is stored as decimal text, and passes through the same
 * mask when a caller asks whether a delay has elapsed. The text helpers scan bytes and leave their
 * input unchanged.
 */
#include "framework/services/utils.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/data/prefs.h"
#include "engine/platform/wall_clock.h"
#include "framework/services/catched_exception.h"
#include "framework/services/next_frame_call.h"

namespace QLM {

namespace {

// Ticks from 1 January of the year 1 to the Unix epoch.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::int64_t kTicksPerDay = 864000000000LL;
// The low 62 bits carry the ticks; the two bits above them carry the kind of time.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;

}  // namespace

void Utils::LogException(const std::exception& e, const std::string& prefix) {
    engine::Debug::LogException(CatchedException(prefix, e));
}

// Accepts only text that is a number to its last character, so "12abc" gives false and ToEnum goes
// on to try it as names. A number too large for long long fails as well. On false, `out` may still
// have been written.
bool Utils::ParseEnumNumber(std::string_view text, long long& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus sign, so the plus is skipped here.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

// The result is a view into the caller's text and must not outlive it; text of nothing but blanks
// gives an empty view.
std::string_view Utils::Trim(std::string_view text) {
    size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    size_t b = text.find_last_not_of(" \t\r\n");
    return text.substr(a, b - a + 1);
}

// ---- time stamps ----

std::int64_t Utils::UtcNowTicks() {
    // One millisecond is 10000 ticks, so stamps advance in steps of 10000.
    return engine::WallClock::NowUtcMs() * (TimeSpan::period::den / 1000) + kUnixEpochTicks;
}

// Only the mark says local: the ticks stay UTC, so the stored time does not shift with the
// device's time zone.
std::int64_t Utils::ToLocalBinary(std::int64_t utc_ticks) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(utc_ticks) & kTicksMask) | kLocalKind);
}

std::int64_t Utils::UtcTicksFromBinary(std::int64_t binary) {
    // Local and UTC stamps both carry UTC ticks; an unmarked one is taken as it stands.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask);
}

void Utils::SetCurrentTimeToPref(const std::string& prefKey) {
    engine::Prefs::SetString(prefKey, std::to_string(ToLocalBinary(UtcNowTicks())));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, TimeSpan(static_cast<std::int64_t>(days) * kTicksPerDay), defVal);
}

bool Utils::HasTimePassed(const std::string& prefKey, TimeSpan delay, bool defVal) {
    std::string text = engine::Prefs::GetString(prefKey, "");
    if (text.empty()) return defVal;
    std::int64_t binary = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (ec != std::errc() || ptr != text.data() + text.size()) return defVal;
    std::int64_t stored = UtcTicksFromBinary(binary);
    std::int64_t span = delay.count();
    // Tests for overflow before adding: a delay reaching past the largest tick value has not
    // passed yet. A negative span needs no test, since the mask keeps `stored` at 0 or above.
    if (span > 0 && stored > std::numeric_limits<std::int64_t>::max() - span) return false;
    return UtcNowTicks() > stored + span;
}

// ---- fades ----

float Utils::CalcMultiplier(float current, float target, float duration) {
    // The result is a speed in units per second: from 0 to 1 in 0.5 seconds gives 2. A duration of
    // 0 gives 0 instead of a division by zero.
    if (duration == 0) return 0;
    return std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(const engine::Vector3& current, const engine::Vector3& target, float duration) {
    if (duration == 0) return 0;
    return engine::Vector3::Distance(current, target) / duration;
}

// ---- text ----

std::string Utils::UnencodeHtml(const std::string& str) {
    std::string out = str;
    size_t from = 0;
    // Removing a reference can join its neighbours into a new one: "&&#1;#2;" becomes "&#2;",
    // which the step back by one character then finds and removes too.
    for (size_t at = out.find("&#", from); at != std::string::npos; at = out.find("&#", from)) {
        size_t end = out.find(';', at + 2);
        if (end == std::string::npos) break;
        out.erase(at, end - at + 1);
        // A "&" just before the removed reference may now start a new one.
        from = at > 0 ? at - 1 : 0;
    }
    return out;
}

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

size_t Utils::CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !ContinuesCharacter(static_cast<unsigned char>(text[i]))) ++count;
    return count;
}

std::string Utils::CutCodePoints(std::string_view text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && ContinuesCharacter(static_cast<unsigned char>(text[i]))) continue;
        // Cuts only on reaching the first byte of the next character, so the last one kept is
        // whole: "aéb" cut to 2 keeps three bytes, "aé".
        if (seen == count) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

std::string Utils::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            // The high half of the byte comes first, so a space (0x20) becomes %20.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// A null animator, a missing controller and an unknown clip all end in the same error and 0, so
// callers need no null check of their own.
float Utils::GetClipLength(const engine::Animator* animator, const std::string& clipName) {
    if (animator && animator->RuntimeAnimatorController())
        for (const engine::AnimationClip* clip : animator->RuntimeAnimatorController()->AnimationClips())
            if (clip && clip->Name() == clipName) return clip->Length();
    std::string owner = animator && animator->GetGameObject() ? animator->GetGameObject()->Name() : "null";
    engine::Debug::LogError("Animator [" + owner + "] have no clip with name: " + clipName);
    return 0;
}

}  // namespace QLM
