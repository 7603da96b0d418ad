#pragma once
// Names of enumeration members, for scene files, preferences stored by member name and parsing.
// A type opts in by specialising EnumInfo with its table (in declaration order).
//
//   template <> struct engine::EnumInfo<Scenes> {
//       static constexpr EnumEntry<Scenes> entries[] = {{Scenes::None, "None"}, ...};
//   };
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    const char* name;
};

template <class E>
struct EnumInfo;  // specialise with `static constexpr EnumEntry<E> entries[]`

template <class E, class = void>
struct HasEnumInfo : std::false_type {};
template <class E>
struct HasEnumInfo<E, std::void_t<decltype(EnumInfo<E>::entries)>> : std::true_type {};

// The member's name; its number as text when it has none.
template <class E>
std::string EnumName(E value) {
    if constexpr (HasEnumInfo<E>::value) {
        for (const auto& e : EnumInfo<E>::entries)
            if (e.value == value) return e.name;
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// By exact member name; with `ignore_case` letters match in any case.
template <class E>
std::optional<E> EnumParse(std::string_view text, bool ignore_case = false) {
    if constexpr (HasEnumInfo<E>::value) {
        auto eq = [ignore_case](std::string_view a, std::string_view b) {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i) {
                char x = a[i], y = b[i];
                if (ignore_case) {
                    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
                }
                if (x != y) return false;
            }
            return true;
        };
        for (const auto& e : EnumInfo<E>::entries)
            if (eq(e.name, text)) return e.value;
    }
    return std::nullopt;
}

// Whether the number is a declared member.
template <class E>
bool EnumIsDefined(long long number) {
    if constexpr (HasEnumInfo<E>::value) {
        for (const auto& e : EnumInfo<E>::entries)
            if (static_cast<long long>(e.value) == number) return true;
        return false;
    }
    return true;
}

// A flags value as text: the name of a member equal to it ("Everything"), else the names of the
// members it is made of, joined by ", " in ascending order ("Banner, Rewarded"); its number when
// the members do not cover it. Larger members are taken first, so a combined member wins over its
// parts.
template <class E>
std::string FlagsName(E value) {
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    const U bits = static_cast<U>(value);
    if constexpr (HasEnumInfo<E>::value) {
        for (const auto& e : EnumInfo<E>::entries)
            if (static_cast<U>(e.value) == bits) return e.name;
        std::string names;
        U left = bits;
        while (left) {
            const EnumEntry<E>* best = nullptr;
            for (const auto& e : EnumInfo<E>::entries) {
                U v = static_cast<U>(e.value);
                if (v && (v & left) == v && (!best || v > static_cast<U>(best->value))) best = &e;
            }
            if (!best) break;
            names = names.empty() ? std::string(best->name) : std::string(best->name) + ", " + names;
            left = static_cast<U>(left & ~static_cast<U>(best->value));
        }
        if (!left) return names;
    }
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace engine
