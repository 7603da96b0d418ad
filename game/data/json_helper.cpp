/*
 * Turns inventory rows into JSON text and back. Writing builds each row key by key in the stored
 * order; reading checks the wrapper first and then each row and field by itself, collecting usable
 * rows and a description of the damaged ones side by side. FromJson is a thin layer over Read that
 * passes on the rows and drops the descriptions. Malformed text gives an empty optional, not an
 * exception.
 */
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

std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

bool IsInt32(const RecordJson& j) {
    // Unsigned values are tested first because a huge one would wrap when read as long long:
    // 18446744073709551615 would become -1 and pass the range check below. Here 2147483647 passes
    // and 2147483648 does not.
    if (j.is_number_unsigned()) return j.get<unsigned long long>() <= static_cast<unsigned long long>(INT32_MAX);
    // Refuses text, booleans and null, and also numbers stored as floating point, so 1.0 is not
    // accepted for 1.
    if (!j.is_number_integer()) return false;
    long long v = j.get<long long>();
    return v >= INT32_MIN && v <= INT32_MAX;
}

}  // namespace

std::string JSONHelper::ToJson(const std::vector<DataBaseValue>& items, bool prettyPrint) {
    RecordJson rows = RecordJson::array();
    for (const DataBaseValue& row : items) {
        RecordJson r = RecordJson::object();
        // The enum is stored as its number, so renumbering Name would change the meaning of
        // records already saved.
        r[kName] = static_cast<std::int32_t>(row.GetName());
        r[kAmount] = row.GetAmount();
        r[kStatus] = row.GetStatus();
        rows.push_back(std::move(r));
    }
    RecordJson wrapper = RecordJson::object();
    wrapper[kItems] = std::move(rows);
    return prettyPrint ? wrapper.dump(4) : wrapper.dump();
}

std::optional<JSONHelper::Reading> JSONHelper::Read(const std::string& json) {
    // Parsed in stored key order, so a damaged row is logged as it was written.
    RecordJson parsed = RecordJson::parse(json, nullptr, false);
    // With exceptions turned off in the parse call, a syntax error comes back as a discarded
    // value, which has to be caught before anything is looked up in it.
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    auto items = parsed.find(kItems);
    if (items == parsed.end() || !items->is_array()) return std::nullopt;
    Reading reading;
    reading.items.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
        const RecordJson& r = (*items)[i];
        auto damaged = [&](const std::string& what) {
            // Rows are counted from 1 in the message, so index 0 is reported as row 1.
            reading.damaged.push_back("row " + std::to_string(i + 1) + " " + what + ": " + r.dump());
        };
        if (!r.is_object()) {
            damaged("is not a row; it is dropped");
            continue;
        }
        auto name = r.find(kName), amount = r.find(kAmount), status = r.find(kStatus);
        if (name == r.end() || !IsInt32(*name)) {
            damaged("has no valid " + Quoted(kName) + "; it is dropped");
            continue;
        }
        // The end test comes first because a missing field has no value to inspect. For a row with
        // name 3, amount "x" and status true, the result is item 3 with amount 0 and status true,
        // plus one line in damaged.
        const bool amount_ok = amount != r.end() && IsInt32(*amount);
        const bool status_ok = status != r.end() && status->is_boolean();
        if (!amount_ok && !status_ok)
            damaged("has no valid " + Quoted(kAmount) + " and " + Quoted(kStatus) + "; they take their defaults");
        else if (!amount_ok || !status_ok)
            damaged("has no valid " + Quoted(amount_ok ? kStatus : kAmount) + "; it takes its default");
        reading.items.emplace_back(static_cast<Name>(name->get<std::int32_t>()),
                                   amount_ok ? amount->get<std::int32_t>() : 0, status_ok && status->get<bool>());
    }
    return reading;
}

std::optional<std::vector<DataBaseValue>> JSONHelper::FromJson(const std::string& json) {
    auto reading = Read(json);
    if (!reading) return std::nullopt;
    return std::move(reading->items);
}

}  // namespace game
