/*
 * Looks up members of a JSON object, checks their kind and reports misfits in one message format.
 * Array and Object pass over an absent member quietly but log one of the wrong kind; either way
 * the caller gets an empty list or null and can carry on. Objects builds on Array and hands each
 * element to a reader of its own, whose path extends the parent's.
 */
#include "engine/data/json_read.h"

#include <charconv>

#include "engine/core/debug.h"

namespace engine {

namespace {

// A long value (a whole object, a long text) is cut: the message names the field, not the data.
constexpr size_t kMaxShownValue = 60;

std::string Shown(std::string text) {
    if (text.size() > kMaxShownValue) text = text.substr(0, kMaxShownValue) + "...";
    return text;
}

}  // namespace

namespace detail {

// to_chars writes the shortest text that reads back as the same double and adds no terminator, so
// the string is built from the range.
std::string NumberText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace detail

void LogFieldError(std::string_view source, std::string_view field, std::string_view expected,
                   std::string_view found_text) {
    std::string message;
    if (!source.empty()) message.append(source).append(": ");
    message.append("field '").append(field).append("': expected ").append(expected);
    // Empty text stands for missing. A JSON value never dumps to nothing (an empty string gives
    // two quotes), so a member that exists isn't reported as missing.
    message.append(found_text.empty() ? std::string_view(" but it is missing") : std::string_view(", found "));
    message.append(found_text);
    Debug::LogError(message);
}

void LogFieldError(std::string_view source, std::string_view field, std::string_view expected, const Json* found) {
    LogFieldError(source, field, expected, found ? Shown(found->dump()) : std::string());
}

JsonReader::JsonReader(const Json& object, std::string_view source, std::string path)
    : object_(&object), source_(source), path_(std::move(path)) {}

const Json* JsonReader::Find(const char* key) const {
    if (!object_->is_object()) return nullptr;
    auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
}

std::string JsonReader::PathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

void JsonReader::Refuse(const char* key, std::string_view expected) const {
    LogFieldError(source_, PathOf(key), expected, Find(key));
}

void JsonReader::Missing(const char* key, std::string_view expected) const {
    LogFieldError(source_, PathOf(key), expected, nullptr);
}

const Json& JsonReader::Array(const char* key) const {
    // Static, so the returned reference stays valid after the call.
    static const Json empty = Json::array();
    const Json* found = Find(key);
    if (!found) return empty;
    if (found->is_array()) return *found;
    LogFieldError(source_, PathOf(key), "a list", found);
    return empty;
}

const Json* JsonReader::Object(const char* key) const {
    const Json* found = Find(key);
    // A JSON null is a value, not an absent member, so it falls through and is logged.
    if (!found || found->is_object()) return found;
    LogFieldError(source_, PathOf(key), "an object", found);
    return nullptr;
}

std::vector<JsonReader> JsonReader::Objects(const char* key) const {
    return ObjectsOf(Array(key), source_, PathOf(key));
}

std::vector<JsonReader> JsonReader::ObjectsOf(const Json& array, std::string_view source, const std::string& path) {
    std::vector<JsonReader> out;
    if (!array.is_array()) return out;
    // The index is the place in the source array, not in the result: for [{}, 5, {}] the readers
    // are at [0] and [2], and the error names [1].
    for (size_t i = 0; i < array.size(); ++i) {
        std::string at = path + "[" + std::to_string(i) + "]";
        if (array[i].is_object())
            out.emplace_back(array[i], source, std::move(at));
        else
            LogFieldError(source, at, "an object", &array[i]);
    }
    return out;
}

}  // namespace engine
