/*
 * Checks the parsing of localization tables from JSON, XML and CSV text, the lookup of a key in a
 * table, and the CSV reader. One parameterized suite feeds the same two entries in every form and
 * expects the same table; a second feeds malformed content and expects a plain failure. The
 * remaining tests cover absent fields, defaults, and cells that read as numbers. The checks work
 * on strings alone, with no resource folder or started localization.
 */
#include "localization/localization_text.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "localization/csv_reader.h"

namespace QLM {
namespace {

using F = TextFormat;

// Serves both parameterized suites. It holds no expected result, since the good cases share one
// table and the broken ones share one failure.
struct TextCase {
    const char* name;
    F format;
    const char* content;
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextFormsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextFormsTest, EveryFormGivesTheEntriesInFileOrder) {
    LocalizationText table;
    std::string error;
    ASSERT_TRUE(LocalizationText::TryParse(GetParam().content, GetParam().format, table, "English", &error)) << error;

    ASSERT_EQ(table.data.size(), 2u);
    EXPECT_EQ(table.data[0].key, "play_btn");
    EXPECT_EQ(table.data[0].text, "Play");
    EXPECT_EQ(table.data[1].key, "quit_dialogue");
    EXPECT_EQ(table.data[1].text, "Quit, really?");
    // Parsing leaves the language mark alone, even though English was passed in; that argument
    // picks the column in the CSV form.
    EXPECT_EQ(table.loaded_lang, Language::None);
}

// The cases also carry things to be ignored: the version and note fields in JSON, the declaration
// and namespace in XML. In CSV the spaces around Play are trimmed, and the three line ends are
// CRLF, LF and a lone CR.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextFormsTest,
    ::testing::Values(
        TextCase{"Json", F::JsonSingleRoot,
                 R"({"version": 2, "data": [{"key": "play_btn", "text": "Play", "note": 1},
                                            {"key": "quit_dialogue", "text": "Quit, really?"}]})"},
        TextCase{
            "JsonSeveralRoot", F::JsonSeveralRoot,
            R"({"data": [{"key": "play_btn", "text": "Play"}, {"key": "quit_dialogue", "text": "Quit, really?"}]})"},
        TextCase{"Xml", F::XmlSingleRoot,
                 R"(<?xml version="1.0" encoding="utf-8"?>
                    <LocalizationText xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
                      <data><String key="play_btn" text="Play"/><String key="quit_dialogue" text="Quit, really?"/></data>
                    </LocalizationText>)"},
        TextCase{"XmlSeveralRoot", F::XmlSeveralRoot,
                 R"(<LocalizationText><data><String key="play_btn" text="Play"/>)"
                 R"(<String key="quit_dialogue" text="Quit, really?"/></data></LocalizationText>)"},
        // The quoted text keeps its comma; the Russian column is not read; mixed line ends.
        TextCase{"Csv", F::Obsolete,
                 "Keys,English,Russian\r\nplay_btn, Play ,Играть\n"
                 "quit_dialogue,\"Quit, really?\",Выйти?\r"}),
    [](const auto& info) { return std::string(info.param.name); });

class BrokenTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(BrokenTextTest, MalformedContentFailsWithoutAnExceptionAndLeavesTheTable) {
    LocalizationText table;
    // The old entry shows that a failed parse does not touch the caller's table, so a bad download
    // or file cannot wipe texts already loaded. ok starts as true, so a call that threw would also
    // fail the next check.
    table.data = {{"kept", "old"}};
    std::string error;
    bool ok = true;
    EXPECT_NO_THROW(ok = LocalizationText::TryParse(GetParam().content, GetParam().format, table, "English", &error));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(table.data.size(), 1u);
    EXPECT_EQ(table.data[0].key, "kept");
}

// NoFormat holds valid JSON, so it is the format alone that makes it fail. JsonDataNotAList
// differs from a missing or null data field, which the test below accepts as an empty table.
INSTANTIATE_TEST_SUITE_P(
    Broken, BrokenTextTest,
    ::testing::Values(TextCase{"JsonGarbage", F::JsonSingleRoot, "<html>502 Bad Gateway</html>"},
                      TextCase{"JsonCutOff", F::JsonSingleRoot, R"({"data": [{"key": "a", "te)"},
                      TextCase{"JsonNotAnObject", F::JsonSingleRoot, R"([{"key": "a", "text": "b"}])"},
                      TextCase{"JsonDataNotAList", F::JsonSingleRoot, R"({"data": {"key": "a"}})"},
                      TextCase{"JsonEntryNotAnObject", F::JsonSingleRoot, R"({"data": ["a"]})"},
                      TextCase{"XmlUnclosed", F::XmlSingleRoot, "<LocalizationText><data><String key='a'>"},
                      TextCase{"XmlOtherRoot", F::XmlSingleRoot, "<Texts><data/></Texts>"},
                      TextCase{"CsvWithoutTheLanguage", F::Obsolete, "Keys,Russian\nplay_btn,Играть\n"},
                      TextCase{"CsvHeaderOnly", F::Obsolete, "Keys,English"},
                      TextCase{"NoFormat", F::none, R"({"data": []})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizationTextTest, AbsentDataIsAnEmptyTableAndMissingFieldsAreEmpty) {
    LocalizationText table;
    ASSERT_TRUE(LocalizationText::TryParse(R"({"other": 1})", F::JsonSingleRoot, table));
    EXPECT_TRUE(table.data.empty());
    ASSERT_TRUE(LocalizationText::TryParse(R"({"data": null})", F::JsonSingleRoot, table));
    EXPECT_TRUE(table.data.empty());

    // A key that is a number rather than a string, like 5 here, reads as empty too; the entry
    // itself is kept, so all three are counted.
    ASSERT_TRUE(LocalizationText::TryParse(R"({"data": [{"key": "a"}, {"text": "b"}, {"key": 5, "text": "c"}]})",
                                           F::JsonSingleRoot, table));
    ASSERT_EQ(table.data.size(), 3u);
    EXPECT_EQ(table.data[0].text, "");
    EXPECT_EQ(table.data[1].key, "");
    EXPECT_EQ(table.data[2].key, "");

    ASSERT_TRUE(LocalizationText::TryParse("<LocalizationText><data><String key='a'/></data></LocalizationText>",
                                           F::XmlSingleRoot, table));
    EXPECT_EQ(table.data.at(0).text, "");
    // The table still holds the entry parsed just before; finding it empty shows that a successful
    // parse replaces the contents rather than adding to them.
    ASSERT_TRUE(LocalizationText::TryParse("<LocalizationText/>", F::XmlSingleRoot, table));
    EXPECT_TRUE(table.data.empty());
}

// Keys compare with case, so Title misses title, and of two equal keys the first wins. A miss is
// silent when the caller passes a default, even if that default is the mark #### itself; without
// one the same mark comes back and an error is logged. The empty-log check therefore precedes the
// last lookup.
TEST(LocalizationTextTest, TheLookupTakesTheFirstExactKeyElseTheDefaultElseTheEmptyMark) {
    engine::ScopedLogCapture log;
    LocalizationText table;
    table.data = {{"title", "first"}, {"title", "second"}};

    EXPECT_EQ(table("title"), "first");
    EXPECT_EQ(table("Title", "Default"), "Default");
    EXPECT_EQ(table("Title", "####"), "####");
    EXPECT_TRUE(log.entries.empty());

    EXPECT_EQ(table("Title"), "####");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "LocalizationManager: Text with key 'Title'  does not exist ."));
}

TEST(CsvReaderTest, ValuesReadTheSameOnEveryDevice) {
    // Four lines follow the header but three rows come back, as the one with an empty first cell
    // is dropped. 007 becomes the integer 7, 1.50 a float, and 12345678901 also a float because it
    // exceeds the 32-bit limit of 2147483647. Quotes around a value and backslashes are removed.
    auto rows = CSVReader::Read(
        "Keys,English,Russian\n"
        "007,\"\"\"quoted\"\"\",1.50\n"
        ",skipped,line\n"
        "back\\slash,12345678901,-3\n"
        "short\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("Keys"), CSVReader::Value(7));
    EXPECT_EQ(CSVReader::ToText(rows[0].at("Keys")), "7");
    EXPECT_EQ(rows[0].at("English"), CSVReader::Value(std::string("quoted")));
    EXPECT_EQ(CSVReader::ToText(rows[0].at("Russian")), "1.5");
    EXPECT_EQ(rows[1].at("Keys"), CSVReader::Value(std::string("backslash")));
    EXPECT_TRUE(std::holds_alternative<float>(rows[1].at("English")));  // too big for an integer
    EXPECT_EQ(rows[1].at("Russian"), CSVReader::Value(-3));
    EXPECT_EQ(rows[2].size(), 1u);  // a short line fills what it has
    EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
}

// CSV cells pass through the reader's number conversion before they become text again, so leading
// and trailing zeros are lost: 007 shows as 7 and 2.50 as 2.5. A text that needs its zeros has to
// come in another format.
TEST(CsvReaderTest, ATextThatReadsAsANumberComesBackAsThatNumbersText) {
    LocalizationText table;
    ASSERT_TRUE(
        LocalizationText::TryParse("Keys,English\nlevel,007\nspeed,2.50\nname,nan\n", F::Obsolete, table, "English"));
    EXPECT_EQ(table("level"), "7");
    EXPECT_EQ(table("speed"), "2.5");
    EXPECT_EQ(table("name"), "nan");  // not a finite number: stays text
}

}  // namespace
}  // namespace QLM
