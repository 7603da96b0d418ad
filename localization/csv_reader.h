#pragma once
// The legacy comma-separated text table: the first line names the columns, every further line is
// one row. Values are read the same on every device: a value that reads as an integer becomes
// one, else one that reads as a (finite) floating-point number, else it stays text; so "007"
// comes back as 7.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace QLM {

class CSVReader {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    // Lines end at "\r\n", "\n\r", "\n" or "\r". A comma splits only outside double quotes; a
    // line whose first value is empty is skipped; each value loses the double quotes at its ends
    // and every backslash. Fewer than two lines give no rows.
    static std::vector<Row> Read(const std::string& data);
    // The value as text (numbers in their shortest form).
    static std::string ToText(const Value& value);
};

}  // namespace QLM
