#pragma once
// The framework's small tools: exception logging in one form, time stamps in the preference store,
// enumeration parsing, list copies and shuffles, fade speeds and text clean-up. Stateless.
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/exception.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "engine/data/enum_info.h"
#include "engine/platform/application.h"

namespace engine {
class Animator;
}

namespace QLM {

// Ticks of 100 ns, the unit of the stored time stamps.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

class Utils {
public:
    // Editor-only branches never run in the game.
    static constexpr bool isEditor() { return false; }
    static engine::RuntimePlatform GetTargetPlatform() { return engine::Application::Platform(); }

    // ---- exceptions ----
    // Logs a CatchedException(prefix, e) through the engine's exception log.
    static void LogException(const std::exception& e, const std::string& prefix);
    // Runs `f`; an exception is logged with the prefix and false returned.
    template <class F>
    static bool TryCall(const std::string& prefix, F&& f) {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const std::exception& e) {
            LogException(e, prefix);
        } catch (...) {
            LogException(engine::Exception("Unknown exception"), prefix);
        }
        return false;
    }

    // ---- enumerations ----
    // Adds the member name of the value.
    template <class E>
    static void Add(std::set<std::string>& set, E value) {
        set.insert(engine::EnumName(value));
    }
    // A member name, a comma-separated list of member names (their values combined) or an integer,
    // in any letter case; empty or unparsable text gives the default.
    template <class T>
    static T ToEnum(std::string_view value, T defaultValue);

    // ---- lists ----
    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) {
        return list;
    }
    template <class T>
    static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, T element) {
        std::vector<T> out;
        out.reserve(array.size() + 1);
        out.insert(out.end(), array.begin(), array.end());
        out.push_back(std::move(element));
        return out;
    }
    // A uniformly drawn item; an empty list logs an error and gives the default value.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Debug::LogError("Utils: GetRandomElement of an empty list");
            return T{};
        }
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    // In place: for k from n down to 1, swap item k-1 with a uniformly drawn index below k.
    template <class T>
    static void ShuffleThis(std::vector<T>& list) {
        for (int k = static_cast<int>(list.size()); k > 1; --k) {
            int j = engine::Random::Range(0, k);
            std::swap(list[static_cast<size_t>(k - 1)], list[static_cast<size_t>(j)]);
        }
    }
    // Shuffles a copy when `create_copy` is set, else the list itself; returns the shuffled items.
    template <class T>
    static std::vector<T> Shuffle(std::vector<T>& list, bool create_copy) {
        if (create_copy) {
            std::vector<T> copy = list;
            ShuffleThis(copy);
            return copy;
        }
        ShuffleThis(list);
        return list;
    }
    // "Length = N", then one line "index:\titem" per item.
    template <class T>
    static std::string ConvertToString(const std::vector<T>& arr) {
        std::ostringstream out;
        out << "Length = " << arr.size() << "\n";
        for (size_t i = 0; i < arr.size(); ++i) out << i << ":\t" << arr[i] << "\n";
        return out.str();
    }

    // ---- time stamps in the preference store ----
    // Stores the current time under the key and saves the store on the next frame. The text is
    // stored data: the 64-bit date form of a local time (UTC ticks since 1 January of the year 1
    // in the low 62 bits, the top two bits 1 and 0), in decimal.
    static void SetCurrentTimeToPref(const std::string& prefKey);
    static bool HasTimePassed(const std::string& prefKey, int days, bool defVal);
    // True when now is later than the stored time plus `delay`; nothing stored or an unreadable
    // text gives `defVal`.
    static bool HasTimePassed(const std::string& prefKey, TimeSpan delay, bool defVal);
    // The stored form of a UTC time, and back (absolute UTC ticks whatever the kind bits say).
    static std::int64_t ToLocalBinary(std::int64_t utc_ticks);
    static std::int64_t UtcTicksFromBinary(std::int64_t binary);
    static std::int64_t UtcNowTicks();

    // Seconds of the first clip of the animator's controller with exactly that name; else the
    // error "Animator [<name>] have no clip with name: <clip>" and 0.
    static float GetClipLength(const engine::Animator* animator, const std::string& clipName);

    // ---- fades ----
    static float CalcMultiplier(float current, float target, float duration);
    static float CalcMultiplier(const engine::Vector3& current, const engine::Vector3& target, float duration);

    // ---- text ----
    // Removes every numeric character reference ("&#" up to and including the next ";"). An "&#"
    // without a ";" after it ends the removal; the rest of the text stays as it is.
    static std::string UnencodeHtml(const std::string& str);
    // Lengths and cuts of UTF-8 text count code points, so no cut splits a character; a byte that
    // continues no character counts as one.
    static size_t CodePointCount(std::string_view text);
    static std::string CutCodePoints(std::string_view text, size_t count);
    // Every byte outside the unreserved characters (letters, digits, "-._~") as %XX, for a value
    // placed into an address.
    static std::string PercentEncode(std::string_view text);

    // A fresh settings object with its code defaults; the arguments play no part in the game.
    template <class T>
    static T CreateScriptableAsset(const std::string& /*path*/, bool /*askCreateAsset*/) {
        return T{};
    }

private:
    static bool ParseEnumNumber(std::string_view text, long long& out);
    static std::string_view Trim(std::string_view text);
};

template <class T>
T Utils::ToEnum(std::string_view value, T defaultValue) {
    static_assert(std::is_enum_v<T>);
    using U = std::underlying_type_t<T>;
    value = Trim(value);
    if (value.empty()) return defaultValue;
    long long number = 0;
    if (ParseEnumNumber(value, number)) return static_cast<T>(static_cast<U>(number));
    U combined = 0;
    size_t start = 0;
    while (true) {
        size_t comma = value.find(',', start);
        std::string_view part = Trim(value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        auto parsed = engine::EnumParse<T>(part, true);
        if (!parsed) return defaultValue;
        combined = static_cast<U>(combined | static_cast<U>(*parsed));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return static_cast<T>(combined);
}

}  // namespace QLM
