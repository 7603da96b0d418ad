#pragma once
// The preference store as the game leaves it on disk ({"entries": {key: {type: value}}}), read the
// same way by the child's driver, which records what each save wrote, and by the kill test.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/files.h"

namespace whole {

using testsupport::ReadFile;

// Null when the file is missing; discarded when it does not parse.
inline nlohmann::json ReadStore(const std::filesystem::path& file) {
    return nlohmann::json::parse(ReadFile(file), nullptr, false);
}

// A store entry's value, or null.
inline nlohmann::json Value(const nlohmann::json& store, const std::string& key) {
    if (!store.is_object() || !store.contains("entries")) return nullptr;
    const nlohmann::json& entries = store["entries"];
    if (!entries.is_object() || !entries.contains(key)) return nullptr;
    const nlohmann::json& entry = entries[key];
    if (!entry.is_object() || entry.empty()) return nullptr;
    return entry.begin().value();
}

// The order's keys, which the game must save together: status, cursor and customer.
using Order = std::vector<std::string>;
inline Order OrderOf(const nlohmann::json& store) {
    Order order;
    for (const char* key : {"StatusGame", "PotionManager.LastOpenedPotion", "BuyerController.Personage"})
        order.push_back(Value(store, key).dump());
    return order;
}

}  // namespace whole
