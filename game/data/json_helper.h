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
    // The rows of a record; none when the text is not a record: not JSON, no "Items" array, or a
    // row without an integer "name" and "amount" and a boolean "status".
    static std::optional<std::vector<DataBaseValue>> FromJson(const std::string& json);
};

}  // namespace game
