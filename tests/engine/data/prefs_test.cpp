/*
 * Checks the Prefs key-value store through its static interface, together with the JSON file it
 * keeps on disk. The tests set values, save, and then simulate a new run by resetting the
 * in-memory state and pointing Prefs at the same folder again, so what is read back must have come
 * from the file. Some tests plant files in that folder first, to see how loading treats a damaged
 * store and how saving treats a leftover or blocked temporary file. Prefs is shared static state,
 * so each test begins by giving it a folder of its own.
 */
#include "engine/data/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testsupport::ReadFile;
using testsupport::WriteFile;

// Directory iteration has no promised order, so the names are sorted to make the result comparable
// with a fixed list.
std::vector<std::string> FolderContents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PrefsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Prefs::SetStorageFolder(folder_.string());
    }
    // What a new run of the game sees.
    void Restart() {
        // Reset drops the values in memory without writing them, which is what makes an unsaved
        // change disappear. The folder has to be set again afterwards, because that is what reads
        // the file back.
        Prefs::Reset();
        Prefs::SetStorageFolder(folder_.string());
    }
    fs::path Store() const { return folder_ / "prefs.json"; }

    // Must stay declared before folder_: members are initialised in declaration order, and folder_
    // is built from this one.
    testsupport::TempFolder temp_{"prefs"};
    const fs::path folder_ = temp_ / "store";  // made by the store itself
};

// Reading a missing key, with or without a default, must not create it or mark the store as
// changed.
TEST_F(PrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(Prefs::HasKey("gold"));
    EXPECT_EQ(Prefs::GetInt("gold"), 0);
    EXPECT_EQ(Prefs::GetInt("gold", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("gold"), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("gold", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("gold"), "");
    EXPECT_EQ(Prefs::GetString("gold", "none"), "none");
    EXPECT_FALSE(Prefs::IsDirty());
}

// Each row sets the key with one type; only that type reads it, before and after a restart.
TEST_F(PrefsTest, AKeyHoldsOneTypeAndAnotherTypeReadsTheDefault) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*set)();
        int as_int;
        float as_float;
        std::string as_string;
    };
    // The values -1, -1.0f and "dflt" are the defaults passed to the getters below, so they mean
    // "not readable as this type". In the float row GetInt gives -1 and not a truncated 1.
    const Case cases[] = {
        {"int", [] { Prefs::SetInt("k", 5); }, 5, -1.0f, "dflt"},
        {"float", [] { Prefs::SetFloat("k", 1.5f); }, -1, 1.5f, "dflt"},
        {"string", [] { Prefs::SetString("k", "x"); }, -1, -1.0f, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row's type is still in the key: setting replaces it.
        c.set();
        // The first pass reads the value from memory. The second reads it after the save and
        // restart at the end of the first, so the type must have survived in the file too.
        for (int run = 0; run < 2; ++run) {
            EXPECT_TRUE(Prefs::HasKey("k"));
            EXPECT_EQ(Prefs::GetInt("k", -1), c.as_int);
            EXPECT_EQ(Prefs::GetFloat("k", -1.0f), c.as_float);
            EXPECT_EQ(Prefs::GetString("k", "dflt"), c.as_string);
            Prefs::Save();
            Restart();
        }
    }
}

TEST_F(PrefsTest, ValuesSurviveARestart) {
    // Mixes multi-byte characters with quotes, a backslash and a line break, which JSON has to
    // escape.
    const std::string unicode = "Ведьма 魔女 🎃 \"quoted\" \\ back\nline";
    Prefs::SetInt("money", 300);
    Prefs::SetInt("lowest", std::numeric_limits<int>::min());
    Prefs::SetInt("highest", std::numeric_limits<int>::max());
    Prefs::SetFloat("volume", 0.7f);
    Prefs::SetString("name", unicode);
    Prefs::SetString("empty", "");
    Prefs::SetString("ключ 🔑", "value under a unicode key");
    EXPECT_TRUE(Prefs::IsDirty());
    Prefs::Save();
    EXPECT_FALSE(Prefs::IsDirty());

    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 300);
    EXPECT_EQ(Prefs::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetInt("highest"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.7f);
    EXPECT_EQ(Prefs::GetString("name"), unicode);
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // The default differs from the stored text, so a lost key could not pass for an empty value.
    EXPECT_EQ(Prefs::GetString("empty", "dflt"), "");
    EXPECT_EQ(Prefs::GetString("ключ 🔑"), "value under a unicode key");
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnRestart) {
    Prefs::SetInt("money", 1);
    Prefs::Save();
    Prefs::SetInt("money", 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("money"), 1);
}

// Compares bit patterns because == treats -0.0f and 0.0f as equal and would miss a lost sign.
TEST_F(PrefsTest, FloatsRoundTripBitForBit) {
    // Covers both zeros, the smallest normal and subnormal values, the largest magnitudes, and the
    // infinities, for which JSON has no number. 16777217 is 2^24 + 1, which a float cannot hold,
    // so the literal is already rounded to 16777216.
    std::vector<float> values = {0.1f, 1.0f / 3.0f, -0.0f, 0.0f, 16777217.0f, 3.14159265f,
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(), std::numeric_limits<float>::epsilon(),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // A spread of bit patterns over the whole range, where a decimal that is only nearly right shows.
    for (std::uint32_t i = 0; i < 2000; ++i) {
        // The product wraps modulo 2^32. The multiplier is odd, so different values of i give
        // different bit patterns.
        float f = std::bit_cast<float>(i * 2654435761u);
        // NaNs are left out of the bitwise check. The separate "nan" key only has to read back as
        // some NaN.
        if (!std::isnan(f)) values.push_back(f);
    }
    for (std::size_t i = 0; i < values.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), values[i]);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::Save();

    Restart();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With the usual default of 0, a lost key could pass for the stored 0.0f.
        float read = Prefs::GetFloat("f" + std::to_string(i), 12345.0f);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i])) << values[i];
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
}

TEST_F(PrefsTest, SaveWritesTheDocumentedFormatAtomically) {
    Prefs::SetInt("money", 300);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("name", "Ann");
    // A temporary file left by a crash during an earlier save is harmless and gets replaced.
    WriteFile(folder_ / "prefs.json.tmp", "half a fi");
    // Nothing changes between the two calls, yet both must count as saves.
    Prefs::Save();
    Prefs::Save();

    EXPECT_EQ(Prefs::SaveCount(), 2);  // every call writes, changed or not
    // The store stands alone in the folder, so the stale temporary file is gone as well.
    EXPECT_EQ(FolderContents(folder_), std::vector<std::string>{"prefs.json"});
    auto doc = nlohmann::json::parse(ReadFile(Store()));
    // Comparing parsed documents ignores key order and white space. 0.5 is exact in binary, so the
    // float compares equal.
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"version": 1, "entries": {
        "money": {"int": 300}, "volume": {"float": 0.5}, "name": {"string": "Ann"}}})"));
}

TEST_F(PrefsTest, AFailedSaveKeepsTheOldFileAndStaysDirty) {
    Prefs::SetInt("money", 1);
    Prefs::Save();
    const std::string saved = ReadFile(Store());
    // A folder where the temporary file should go makes the write fail even for root.
    fs::create_directory(folder_ / "prefs.json.tmp");
    Prefs::SetInt("money", 2);
    ScopedLogCapture log;

    Prefs::Save();

    EXPECT_TRUE(log.Contains(LogType::Error, "Prefs: cannot save " + Store().string()));
    EXPECT_EQ(ReadFile(Store()), saved);
    // Only the first save counts; a failed one leaves the counter alone.
    EXPECT_EQ(Prefs::SaveCount(), 1);
    // The dirty flag and the new value stay in memory, so a later save can still write them.
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_EQ(Prefs::GetInt("money"), 2);
}

TEST_F(PrefsTest, ADamagedStoreGivesDefaultsAndIsKeptAsideUnchanged) {
    // Each row pairs a label with the exact bytes of a store that must be refused: broken JSON, a
    // wrong overall shape, or one bad entry. 3000000000 is above the int maximum of 2147483647,
    // and 1e300 is far above the float maximum of about 3.4e38.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"version\": 1, \"entries\": {\"money\": {\"int\": 30"},
        {"empty file", ""},
        {"not an object", "[1, 2]"},
        {"no entries", R"({"version": 1})"},
        {"no version", R"({"entries": {}})"},
        {"unknown version", R"({"version": 2, "entries": {}})"},
        {"entry without type", R"({"version": 1, "entries": {"money": 300}})"},
        {"two types in one entry", R"({"version": 1, "entries": {"money": {"int": 1, "float": 2}}})"},
        {"unknown type", R"({"version": 1, "entries": {"money": {"bool": true}}})"},
        {"int holding text", R"({"version": 1, "entries": {"money": {"int": "300"}}})"},
        {"int holding a fraction", R"({"version": 1, "entries": {"money": {"int": 1.5}}})"},
        {"int out of range", R"({"version": 1, "entries": {"money": {"int": 3000000000}}})"},
        {"float out of range", R"({"version": 1, "entries": {"money": {"float": 1e300}}})"},
        {"string holding a number", R"({"version": 1, "entries": {"money": {"string": 3}}})"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Emptying the folder makes every row start numbering at damaged-1 again.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        WriteFile(Store(), bytes);
        ScopedLogCapture log;

        // The log is checked before any getter runs, so the file has to be read during the restart
        // itself.
        Restart();

        const fs::path aside = folder_ / "prefs.json.damaged-1";
        EXPECT_TRUE(log.Contains(LogType::Error, "Prefs: damaged store " + Store().string() + " moved to " +
                                                     aside.string() + ": "));
        EXPECT_FALSE(Prefs::HasKey("money"));
        EXPECT_EQ(Prefs::GetInt("money", 5), 5);
        EXPECT_EQ(ReadFile(aside), bytes);
        EXPECT_FALSE(fs::exists(Store()));
        // The game goes on and saves a sound store.
        Prefs::SetInt("money", 9);
        Prefs::Save();
        Restart();
        EXPECT_EQ(Prefs::GetInt("money"), 9);
    }
}

// The next number is one above the highest already there, and gaps are not filled: with damaged-3
// present, the two bad stores become 4 and 5, not 1 and 2. The suffix "x" is no number and plays
// no part.
TEST_F(PrefsTest, ALaterDamagedStoreDoesNotReplaceAnEarlierOne) {
    fs::create_directories(folder_);
    WriteFile(folder_ / "prefs.json.damaged-3", "from long ago");
    WriteFile(folder_ / "prefs.json.damaged-x", "not one of ours");
    WriteFile(Store(), "first {");
    Restart();
    WriteFile(Store(), "second {");
    Restart();

    EXPECT_EQ(ReadFile(folder_ / "prefs.json.damaged-3"), "from long ago");
    EXPECT_EQ(ReadFile(folder_ / "prefs.json.damaged-4"), "first {");
    EXPECT_EQ(ReadFile(folder_ / "prefs.json.damaged-5"), "second {");
    EXPECT_EQ(ReadFile(folder_ / "prefs.json.damaged-x"), "not one of ours");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "two");
    Prefs::SetFloat("c", 3.0f);
    Prefs::Save();

    // Deleting a key that does not exist changes nothing, so the store stays unmodified.
    Prefs::DeleteKey("missing");
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::DeleteKey("a");
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetString("b"), "two");
    Prefs::Save();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    Prefs::Save();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_FALSE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, WithoutAFolderTheStoreLoadsFromTheDataFolderOnFirstUse) {
    Prefs::SetInt("money", 42);
    Prefs::Save();
    // Only Reset is called here, not Restart, so no storage folder is set. The data folder is
    // pointed at the store saved above, and the GetInt that follows is the first use that loads
    // it.
    Prefs::Reset();
    Application::SetDataDir(folder_.string());

    EXPECT_EQ(Prefs::GetInt("money"), 42);
    EXPECT_EQ(Prefs::StorePath(), Store().string());
}

TEST_F(PrefsTest, StorageFolderIsCreated) {
    // Two levels deep, so parent folders have to be created as well.
    const fs::path nested = folder_ / "a" / "b";
    Prefs::SetStorageFolder(nested.string());
    Prefs::SetInt("x", 1);
    Prefs::Save();
    EXPECT_TRUE(fs::exists(nested / "prefs.json"));
}

}  // namespace
}  // namespace engine
