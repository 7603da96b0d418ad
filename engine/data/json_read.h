#pragma once
// Checked reading of JSON values, shared by every reader of data files (scenes and templates, the
// settings asset, atlases, sprite descriptions, animation data). A value is taken only when its
// JSON type fits the destination and it lies in the destination's range, or in a narrower one the
// reader gives; anything else is one logged error naming the document and the field, and the
// field keeps its default. So no number converts with undefined behaviour, and bad data never
// ends the game.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

// ---- values ----

// The value as T (bool, an integer type, float, double or std::string) when the JSON type fits
// and a number lies in T's range (every finite value for floating types); none otherwise.
// Integer types take whole numbers, and a number with a fraction is cut toward zero, as the
// readers always did. Booleans and numbers never stand in for each other.
template <class T>
std::optional<T> JsonValue(const Json& j);
// The same within [min, max] (numbers only).
template <class T>
std::optional<T> JsonValue(const Json& j, T min, T max);

// What JsonValue<T> takes, for messages: "true or false", "a whole number from 0 to 255"…
template <class T>
std::string JsonExpected();
template <class T>
std::string JsonExpected(T min, T max);

// Logs "<source>: field '<field>': expected <expected>, found <value>" as an error; a null
// `found` reads "but it is missing".
void LogFieldError(std::string_view source, std::string_view field, std::string_view expected, const Json* found);
// The same for a value written as text (line-based files).
void LogFieldError(std::string_view source, std::string_view field, std::string_view expected,
                   std::string_view found_text);

// ---- members of a document's objects ----

// Reads the members of one object of a document with the checks above. `path` names the object
// inside the document ("layers[0].states[2]"), so messages name "<path>.<member>". A reader of a
// value that is not an object reads every member as missing. Keeps a reference to the value and
// a view of `source`: both must outlive it.
class JsonReader {
public:
    JsonReader(const Json& object, std::string_view source, std::string path = {});

    // None, quietly, when the member is missing; none, logged, when it is there but wrong.
    template <class T>
    std::optional<T> Read(const char* key) const {
        return Checked<T>(
            key, [](const Json& j) { return JsonValue<T>(j); }, [] { return JsonExpected<T>(); });
    }
    template <class T>
    std::optional<T> Read(const char* key, T min, T max) const {
        return Checked<T>(
            key, [&](const Json& j) { return JsonValue<T>(j, min, max); }, [&] { return JsonExpected<T>(min, max); });
    }
    // The member when it is a T for which `valid` holds; logged as not `expected` otherwise.
    template <class T, class Valid>
    std::optional<T> ReadWhere(const char* key, const Valid& valid, std::string_view expected) const {
        return Checked<T>(
            key,
            [&](const Json& j) {
                std::optional<T> v = JsonValue<T>(j);
                return v && valid(*v) ? v : std::nullopt;
            },
            [&] { return std::string(expected); });
    }
    // A list of exactly N numbers from [min, max].
    template <size_t N>
    std::optional<std::array<float, N>> Floats(const char* key, float min, float max, std::string_view expected) const {
        return Checked<std::array<float, N>>(
            key,
            [&](const Json& j) -> std::optional<std::array<float, N>> {
                if (!j.is_array() || j.size() != N) return std::nullopt;
                std::array<float, N> out{};
                for (size_t i = 0; i < N; ++i) {
                    auto x = JsonValue<float>(j[i], min, max);
                    if (!x) return std::nullopt;
                    out[i] = *x;
                }
                return out;
            },
            [&] { return std::string(expected); });
    }
    // A member the document must give: missing is logged too.
    template <class T>
    std::optional<T> Require(const char* key) const {
        if (!Find(key)) Missing(key, JsonExpected<T>());
        return Read<T>(key);
    }
    template <class T>
    T Get(const char* key, T def) const {
        return Read<T>(key).value_or(std::move(def));
    }
    template <class T>
    T Get(const char* key, T def, T min, T max) const {
        return Read<T>(key, min, max).value_or(std::move(def));
    }
    std::string Text(const char* key) const { return Get<std::string>(key, {}); }

    // The member when it is an object; null when missing, and logged when of another kind.
    const Json* Object(const char* key) const;
    // A reader for every element of the member array that is an object, in order; the other
    // elements are logged and left out.
    std::vector<JsonReader> Objects(const char* key) const;
    // The same for an array that is the whole document (or any value at `path`).
    static std::vector<JsonReader> ObjectsOf(const Json& array, std::string_view source, const std::string& path);

    // The member as it is, unchecked; null when missing.
    const Json* Find(const char* key) const;
    std::string_view Source() const { return source_; }
    // "<path>.<key>", or the key alone at the top of the document.
    std::string PathOf(const char* key) const;
    // Logs a member that fails a check of the reader's own, or is missing where it is needed.
    void Refuse(const char* key, std::string_view expected) const;

private:
    // The member when it is an array; an empty one when missing, and logged when of another kind.
    const Json& Array(const char* key) const;
    template <class T, class Convert, class Expected>
    std::optional<T> Checked(const char* key, const Convert& convert, const Expected& expected) const {
        const Json* found = Find(key);
        if (!found) return std::nullopt;
        std::optional<T> value = convert(*found);
        if (!value) LogFieldError(source_, PathOf(key), expected(), found);
        return value;
    }
    void Missing(const char* key, std::string_view expected) const;

    const Json* object_;
    std::string_view source_;
    std::string path_;
};

// ---- implementation ----

namespace detail {

std::string NumberText(double value);

template <class T>
std::optional<T> JsonWhole(const Json& j, T min, T max) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (std::cmp_greater_equal(u, min) && std::cmp_less_equal(u, max)) return static_cast<T>(u);
    } else if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (std::cmp_greater_equal(i, min) && std::cmp_less_equal(i, max)) return static_cast<T>(i);
    } else if (j.is_number_float()) {
        const double d = std::trunc(j.get<double>());
        // max + 1 is exact for the limits of every integer type (powers of two less one) and for
        // the small ranges readers give, so the test holds right up to max.
        if (d >= static_cast<double>(min) && d < static_cast<double>(max) + 1.0) return static_cast<T>(d);
    }
    return std::nullopt;
}

}  // namespace detail

template <class T>
std::optional<T> JsonValue(const Json& j) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) return j.get<std::string>();
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) return j.get<bool>();
        return std::nullopt;
    } else {
        return JsonValue<T>(j, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    }
}

template <class T>
std::optional<T> JsonValue(const Json& j, T min, T max) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "ranges are for numbers");
    if constexpr (std::is_integral_v<T>) {
        return detail::JsonWhole<T>(j, min, max);
    } else {
        if (!j.is_number()) return std::nullopt;
        const double d = j.get<double>();
        if (!(d >= static_cast<double>(min) && d <= static_cast<double>(max))) return std::nullopt;  // NaN too
        return static_cast<T>(d);
    }
}

template <class T>
std::string JsonExpected() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "a text";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else {
        return JsonExpected<T>(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    }
}

template <class T>
std::string JsonExpected(T min, T max) {
    if constexpr (std::is_integral_v<T>) {
        auto text = [](T v) {
            return std::is_signed_v<T> ? std::to_string(static_cast<long long>(v))
                                       : std::to_string(static_cast<unsigned long long>(v));
        };
        return "a whole number from " + text(min) + " to " + text(max);
    } else {
        return "a number from " + detail::NumberText(min) + " to " + detail::NumberText(max);
    }
}

}  // namespace engine
