/*
 * Turns JSON, XML or CSV content into a list of key and text pairs and looks texts up in it.
 * TryParse picks a reader by format; each reader appends to a list and reports problems through
 * Fail. The table is changed only after a reader has succeeded.
 */
#include "localization/localization_text.h"

#include <exception>
#include <pugixml.hpp>

#include "engine/core/debug.h"
#include "engine/data/reflect.h"
#include "localization/csv_reader.h"

namespace QLM {

namespace {

std::string Trimmed(const std::string& s) {
    const char* space = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return {};
    // For "  Play " the first kept index is 2 and the last is 5, so 5 - 2 + 1 = 4 characters are
    // copied.
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

std::string StringMember(const engine::Json& entry, const char* name) {
    auto it = entry.find(name);
    // A member of another type, such as a number, counts as absent and gives "".
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns false so that a reader can report and leave in one statement; `error` may be null.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool ReadJson(const std::string& content, std::vector<LocalTextData>& out, std::string* error) {
    engine::Json doc;
    try {
        doc = engine::Json::parse(content);
    } catch (const std::exception& e) {
        return Fail(error, e.what());
    }
    if (!doc.is_object()) return Fail(error, "the table is not a JSON object");
    auto data = doc.find("data");
    // A null "data" is treated like a missing one: a valid table with no entries.
    if (data == doc.end() || data->is_null()) return true;
    if (!data->is_array()) return Fail(error, "\"data\" is not a list");
    for (const engine::Json& entry : *data) {
        if (!entry.is_object()) return Fail(error, "an entry of \"data\" is not an object");
        out.push_back({StringMember(entry, "key"), StringMember(entry, "text")});
    }
    return true;
}

bool ReadXml(const std::string& content, std::vector<LocalTextData>& out, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(content.data(), content.size());
    if (!result)
        return Fail(error, std::string("XML: ") + result.description() + " at " + std::to_string(result.offset));
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "LocalizationText")
        return Fail(error, "the root element is <" + std::string(root.name()) + ">, not <LocalizationText>");
    // A missing "data" element or attribute needs no test: pugixml returns null handles, which
    // have no children and an empty value.
    for (pugi::xml_node entry : root.child("data").children("String"))
        out.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
    return true;
}

bool ReadCsv(const std::string& content, const std::string& lang_key, std::vector<LocalTextData>& out,
             std::string* error) {
    std::vector<CSVReader::Row> rows = CSVReader::Read(content);
    // Only the first row is checked for the column. Having no rows at all is a failure here,
    // unlike an empty list in JSON.
    if (rows.empty() || rows.front().count(lang_key) == 0) return Fail(error, "no column " + lang_key);
    auto text_of = [](const CSVReader::Row& row, const std::string& column) {
        auto it = row.find(column);
        return it == row.end() ? std::string() : Trimmed(CSVReader::ToText(it->second));
    };
    // Keys and texts are trimmed here but not in the other formats, where surrounding spaces stay
    // part of the key.
    for (const CSVReader::Row& row : rows) out.push_back({text_of(row, "Keys"), text_of(row, lang_key)});
    return true;
}

}  // namespace

std::string LocalizationText::operator()(const std::string& key, const std::string& defVal) const {
    for (const LocalTextData& entry : data)
        if (entry.key == key) return entry.text;
    if (!defVal.empty()) return defVal;
    engine::Debug::LogError("LocalizationManager: Text with key '" + key + "'  does not exist .");
    return empty;
}

bool LocalizationText::TryParse(const std::string& content, TextFormat format, LocalizationText& table,
                                const std::string& lang_key, std::string* error) {
    // A reader may fail after adding some entries; collecting them here keeps them out of the
    // caller's table.
    std::vector<LocalTextData> entries;
    bool ok = false;
    switch (format) {
        case TextFormat::JsonSingleRoot:
        case TextFormat::JsonSeveralRoot: ok = ReadJson(content, entries, error); break;
        case TextFormat::XmlSingleRoot:
        case TextFormat::XmlSeveralRoot: ok = ReadXml(content, entries, error); break;
        case TextFormat::Obsolete: ok = ReadCsv(content, lang_key, entries, error); break;
        default: return Fail(error, "no text format");
    }
    if (!ok) return false;
    table.data = std::move(entries);
    // The content doesn't name its language, so whoever accepts the table sets it.
    table.loaded_lang = Language::None;
    return true;
}

}  // namespace QLM
