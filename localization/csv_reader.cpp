/*
 * Turns comma-separated text into rows keyed by column name, and single values back into text.
 * Read cuts the text into lines, cuts each line at its unquoted commas, then cleans and types the
 * values. Lines are cut before quotes are considered, so a line break inside quotes still ends the
 * row. Column names are only split, not cleaned, so they serve as keys exactly as written.
 */
#include "localization/csv_reader.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace QLM {

namespace {

std::vector<std::string> SplitLines(const std::string& data) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < data.size();) {
        size_t len = 0;
        // The two-character breaks are tried first; otherwise "a\r\nb" would give an empty line
        // between "a" and "b".
        if ((data.compare(i, 2, "\r\n") == 0) || (data.compare(i, 2, "\n\r") == 0))
            len = 2;
        else if (data[i] == '\n' || data[i] == '\r')
            len = 1;
        if (len == 0) {
            ++i;
            continue;
        }
        lines.push_back(data.substr(start, i - start));
        i += len;
        start = i;
    }
    // What follows the last break is a line even when empty: "a\n" gives "a" and "", and empty
    // data gives one empty line. Read skips such lines.
    lines.push_back(data.substr(start));
    return lines;
}

// A comma counts when an even number of double quotes follows it up to the end of the line.
std::vector<std::string> SplitValues(const std::string& line) {
    // Counting the quotes once and subtracting them on the way saves a new scan at each comma. In
    // a,"b,c",d the commas have 2, 1 and 0 quotes after them, so only the first and third split.
    size_t quotes_after = 0;
    for (char c : line) quotes_after += c == '"' ? 1 : 0;
    std::vector<std::string> values;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotes_after;
        if (line[i] == ',' && quotes_after % 2 == 0) {
            values.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    values.push_back(line.substr(start));
    return values;
}

// Strips the whole run of quotes at each end, not just one pair; quotes further inside stay, and a
// value made of quotes alone becomes empty.
std::string Clean(std::string value) {
    size_t first = value.find_first_not_of('"');
    if (first == std::string::npos) return {};
    value = value.substr(first, value.find_last_not_of('"') - first + 1);
    std::string out;
    for (char c : value)
        if (c != '\\') out += c;
    return out;
}

std::string_view TrimSpace(std::string_view s) {
    const char* space = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// std::from_chars accepts neither leading spaces nor a plus sign, so both are removed first. The
// number must fill the rest of the text: " +12 " reads as 12, while "12a" is refused. It also
// ignores the locale.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    text = TrimSpace(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The integer is tried first because the float reading would accept "7" too. "3000000000"
// overflows a 32-bit int and so becomes a float.
CSVReader::Value Typed(const std::string& value) {
    int i = 0;
    if (ReadNumber(value, i)) return i;
    float f = 0;
    // std::from_chars reads "inf" and "nan" as floats; the finite check leaves such words as text.
    if (ReadNumber(value, f) && std::isfinite(f)) return f;
    return value;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& data) {
    std::vector<Row> rows;
    std::vector<std::string> lines = SplitLines(data);
    if (lines.size() < 2) return rows;
    std::vector<std::string> header = SplitValues(lines[0]);
    for (size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string> values = SplitValues(lines[l]);
        // The raw value is tested, before cleaning, so a first value written as a pair of quotes
        // does not skip the line.
        if (values.empty() || values[0].empty()) continue;
        Row row;
        // The shorter of the two lists sets the end: a short line lacks its last columns, and
        // values beyond the header are dropped. If a column name repeats, the later value wins.
        for (size_t j = 0; j < header.size() && j < values.size(); ++j) row[header[j]] = Typed(Clean(values[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CSVReader::ToText(const Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    char buffer[32];
    std::to_chars_result r = std::holds_alternative<int>(value)
                                 ? std::to_chars(buffer, buffer + sizeof buffer, std::get<int>(value))
                                 : std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return std::string(buffer, r.ptr);
}

}  // namespace QLM
