#pragma once
// The inventory record stored under "main_db": a wrapper whose only field "Items" is the array of
// rows, written compact with the keys of each row in the order name, amount, status:
//   {"Items":[{"name":1,"amount":0,"status":false},{"name":2,"amount":0,"status":false},…]}
#include <optional>
#include <string>
#include <vector>

#include "game/data/data_base_value.h"

namespace game {

class JSONHelper {
public:
    // Compact, or indented by four spaces when asked.
    static std::string ToJson(const std::vector<DataBaseValue>& items, bool prettyPrint = false);
    // What reading a record found: the rows that read, and one line for each damaged row saying
    // where it is, what is wrong and what became of it.
    struct Reading {
        std::vector<DataBaseValue> items;
        std::vector<std::string> damaged;
    };
    // None when the text is not a record (not JSON, or no "Items" array). A row that is no object
    // or has no 32-bit integer "name" is dropped; a missing or mistyped "amount" or "status" takes
    // 0 or false, so one bad field never costs the rest of the inventory.
    static std::optional<Reading> Read(const std::string& json);
    // The rows of Read, damaged rows dropped or defaulted as it says.
    static std::optional<std::vector<DataBaseValue>> FromJson(const std::string& json);
};

}  // namespace game
