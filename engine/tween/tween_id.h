#pragma once
// The id a tween may carry for grouped control: an integer, a text, or an engine object.
#include <string>
#include <utility>
#include <variant>

#include "engine/core/object.h"

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : value_(id) {}
    TweenId(std::string id) : value_(std::move(id)) {}
    TweenId(const char* id) : value_(std::string(id ? id : "")) {}
    // An object id never matches a later object that reuses the slot.
    TweenId(const Object* obj) {
        if (obj) value_ = obj->Id();
    }

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int, std::string, ObjectId> value_;
};

}  // namespace engine
