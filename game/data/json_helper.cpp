#include "game/data/json_helper.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Key order is stored format, so the record is built in insertion order.
using RecordJson = nlohmann::ordered_json;

constexpr const char* kItems = "Items";
constexpr const char* kName = "name";
constexpr const char* kAmount = "amount";
constexpr const char* kStatus = "status";

bool IsInt32(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<unsigned long long>() <= static_cast<unsigned long long>(INT32_MAX);
    if (!j.is_number_integer()) return false;
    long long v = j.get<long long>();
    return v >= INT32_MIN && v <= INT32_MAX;
}

}  // namespace

std::string JSONHelper::ToJson(const std::vector<DataBaseValue>& items, bool prettyPrint) {
    RecordJson rows = RecordJson::array();
    for (const DataBaseValue& row : items) {
        RecordJson r = RecordJson::object();
        r[kName] = static_cast<std::int32_t>(row.GetName());
        r[kAmount] = row.GetAmount();
        r[kStatus] = row.GetStatus();
        rows.push_back(std::move(r));
    }
    RecordJson wrapper = RecordJson::object();
    wrapper[kItems] = std::move(rows);
    return prettyPrint ? wrapper.dump(4) : wrapper.dump();
}

std::optional<std::vector<DataBaseValue>> JSONHelper::FromJson(const std::string& json) {
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    auto items = parsed.find(kItems);
    if (items == parsed.end() || !items->is_array()) return std::nullopt;
    std::vector<DataBaseValue> rows;
    rows.reserve(items->size());
    for (const auto& r : *items) {
        if (!r.is_object()) return std::nullopt;
        auto name = r.find(kName), amount = r.find(kAmount), status = r.find(kStatus);
        if (name == r.end() || amount == r.end() || status == r.end()) return std::nullopt;
        if (!IsInt32(*name) || !IsInt32(*amount) || !status->is_boolean()) return std::nullopt;
        rows.emplace_back(static_cast<Name>(name->get<std::int32_t>()), amount->get<std::int32_t>(),
                          status->get<bool>());
    }
    return rows;
}

}  // namespace game
