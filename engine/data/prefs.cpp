/*
 * Keeps typed values in one process-wide map and moves them to and from a JSON file. The first
 * access through Loaded() reads the store; setters and deletions then change only memory and a
 * dirty flag, and values reach the disk in Save(). Reading is all or nothing: one bad entry
 * rejects the whole file, which is renamed aside so the next save cannot destroy it. If that
 * rename fails, saving stays blocked until another load or Reset() replaces the state.
 */
#include "engine/data/prefs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "engine/core/debug.h"
#include "engine/data/atomic_file.h"
#include "engine/platform/application.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;
// Written in insertion order, so the version comes first and the file reads top-down.
using OutJson = nlohmann::ordered_json;

namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kDamagedInfix = ".damaged-";
constexpr int kFormatVersion = 1;

using Value = std::variant<int, float, std::string>;

// A default-constructed value means nothing is loaded. LoadFrom and Reset both assign one over the
// old state, so a field added here is cleared by both unless LoadFrom carries it over, as it does
// save_count.
struct PrefsState {
    std::map<std::string, Value> entries;
    std::string folder;
    // Set even when the folder or file turns out unusable, so a failed load is not repeated on
    // each access.
    bool loaded = false;
    bool dirty = false;
    // A damaged store that could not be moved aside must not be overwritten by the next save.
    bool saving_blocked = false;
    int save_count = 0;
};

// Kept outside PrefsState so that switching folders does not drop the observer; Reset() has to
// clear it separately.
std::function<void(const std::string&)>& SaveObserver() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

PrefsState& State() {
    static PrefsState state;
    return state;
}

fs::path StoreFile(const std::string& folder) { return fs::path(folder) / kFileName; }

// Reads errno, so call it right after the failure, before another library call can change it.
std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// --- the file format ---

// JSON has no NaN or infinities; they are kept as text so such a value cannot make the file unreadable.
constexpr std::pair<const char*, float> kSpecialFloats[] = {
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"Infinity", std::numeric_limits<float>::infinity()},
    {"-Infinity", -std::numeric_limits<float>::infinity()},
};

// The shortest decimal that reads back to the same float, when reading it as a double and narrowing
// gives that float again (nearly always); otherwise the float widened exactly. Either way exact.
OutJson FloatToJson(float value) {
    // The indices rely on the order of kSpecialFloats: NaN, plus infinity, minus infinity.
    if (std::isnan(value)) return kSpecialFloats[0].first;
    if (std::isinf(value)) return value > 0 ? kSpecialFloats[1].first : kSpecialFloats[2].first;
    // A float's shortest text has at most nine significant digits plus sign, point and exponent,
    // so it fits; written.ptr marks its end, as to_chars adds no terminator.
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    // For 0.1f the text is "0.1", which reads as the double 0.1 and narrows back to 0.1f, so the
    // file shows 0.1 and not 0.10000000149011612.
    std::from_chars(text, written.ptr, shortest);
    // Near the largest float the shortest decimal lies just above it, which reading refuses.
    bool exact = std::fabs(shortest) <= std::numeric_limits<float>::max() && static_cast<float>(shortest) == value;
    return exact ? shortest : static_cast<double>(value);
}

// The exception ends in LoadFrom's catch, where its text becomes the reason in the log.
[[noreturn]] void Damaged(const std::string& reason) { throw std::runtime_error(reason); }

// The entry's single key names the type. An unknown type, or a value that does not fit its type,
// falls through the branches to the error at the end.
Value EntryFromJson(const std::string& key, const json& entry) {
    if (!entry.is_object() || entry.size() != 1) Damaged("entry \"" + key + "\" is not one typed value");
    const std::string& type = entry.begin().key();
    const json& value = entry.begin().value();
    if (type == "int" && value.is_number_integer()) {
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // is compared in its own 64-bit type before the cast. 3000000000 is refused instead of
        // wrapping to a negative int.
        bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                               : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                     value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits) return static_cast<int>(value.get<std::int64_t>());
    } else if (type == "float" && value.is_number()) {
        // Whole numbers such as 1 are accepted too. The range is checked before narrowing, because
        // converting a double beyond float's range is undefined; 1e39 is refused.
        double number = value.get<double>();
        if (std::fabs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    } else if (type == "float" && value.is_string()) {
        for (const auto& [name, special] : kSpecialFloats) {
            if (value == name) return special;
        }
    } else if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    Damaged("entry \"" + key + "\" has a bad " + type + " value " + value.dump());
}

std::map<std::string, Value> EntriesFromJson(const json& doc) {
    if (!doc.is_object()) Damaged("not a JSON object");
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) Damaged("no version number");
    // A higher version number counts as damage as well, so such a file is set aside and not
    // overwritten.
    if (*version != kFormatVersion) Damaged("unknown version " + version->dump());
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) Damaged("no entries object");
    std::map<std::string, Value> result;
    for (const auto& [key, entry] : entries->items()) result.emplace(key, EntryFromJson(key, entry));
    return result;
}

// The map iterates in key order, so equal contents give the same text in whatever order they were
// set.
std::string EntriesToText(const std::map<std::string, Value>& entries) {
    OutJson doc{{"version", kFormatVersion}, {"entries", OutJson::object()}};
    auto& out = doc["entries"];
    for (const auto& [key, value] : entries) {
        // The nested braces build an object with one member, such as {"int": 300}, the shape
        // EntryFromJson requires.
        if (auto* i = std::get_if<int>(&value)) out[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value)) out[key] = {{"float", FloatToJson(*f)}};
        else out[key] = {{"string", std::get<std::string>(value)}};
    }
    // Invalid UTF-8 in a string cannot go into JSON as it is; replacing it beats failing every save.
    return doc.dump(2, ' ', false, OutJson::error_handler_t::replace) + "\n";
}

// --- files ---

bool ReadFile(const fs::path& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open: " + ErrnoText();
        return false;
    }
    std::ostringstream buffer;
    // An empty file sets the fail bit on buffer, not on in, so it passes as empty bytes; the JSON
    // parser then rejects it and it is treated as damaged.
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "cannot read: " + ErrnoText();
        return false;
    }
    bytes = buffer.str();
    return true;
}

// prefs.json.damaged-<N>, N one above the highest already there, so the history keeps its order.
fs::path FreeDamagedName(const fs::path& path) {
    const std::string prefix = path.filename().string() + kDamagedInfix;
    long highest = 0;
    std::error_code ec;
    // If the folder cannot be opened, the loop has nothing to visit and numbering starts from 1.
    for (const auto& item : fs::directory_iterator(path.parent_path(), ec)) {
        std::string name = item.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        long n = 0;
        auto [end, err] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), n);
        // The whole suffix must be a number: "12" counts, "12.bak" does not. With 1 and 4 present
        // the result is 5; the gap is not filled.
        if (err == std::errc() && end == name.data() + name.size()) highest = std::max(highest, n);
    }
    fs::path candidate;
    for (long n = highest + 1;; ++n) {
        candidate = path;
        candidate += kDamagedInfix + std::to_string(n);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

void MoveAside(const fs::path& path, const std::string& reason) {
    fs::path aside = FreeDamagedName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        // LoadFrom has already replaced the state by now; raised any earlier, this flag would be
        // wiped.
        State().saving_blocked = true;
        Debug::LogError("Prefs: damaged store " + path.string() + " could not be moved aside (" + ec.message() +
                        "), so it will not be saved over: " + reason);
        return;
    }
    Debug::LogError("Prefs: damaged store " + path.string() + " moved to " + aside.string() + ": " + reason);
}

// Unsaved changes to the previous store are dropped, not written.
void LoadFrom(const std::string& folder) {
    auto& s = State();
    int save_count = s.save_count;
    s = PrefsState{};
    s.folder = folder;
    s.loaded = true;
    s.save_count = save_count;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Debug::LogError("Prefs: cannot create folder " + folder + ": " + ec.message());
    fs::path path = StoreFile(folder);
    if (!fs::exists(path, ec)) return;
    std::string bytes, error;
    // A file that exists but cannot be read is handled like a damaged one, since a later save
    // would otherwise replace its contents.
    if (!ReadFile(path, bytes, error)) return MoveAside(path, error);
    try {
        // The map is assigned only after every entry has passed, so no partly read store is ever
        // visible.
        s.entries = EntriesFromJson(json::parse(bytes));
    } catch (const std::exception& e) {
        s.entries.clear();
        MoveAside(path, e.what());
    }
}

PrefsState& Loaded() {
    auto& s = State();
    if (!s.loaded) LoadFrom(Application::PersistentDataPath());
    return s;
}

// The stored type must match exactly: an int 3 read as a float gives the default, with no
// conversion. Looking up a missing key does not create it.
template <typename T>
T Get(const std::string& key, const T& default_value) {
    auto& entries = Loaded().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return default_value;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : default_value;
}

// Marks the store dirty even when the new value equals the old one.
void Set(const std::string& key, Value value) {
    auto& s = Loaded();
    s.entries[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
int Prefs::GetInt(const std::string& key, int default_value) { return Get(key, default_value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float Prefs::GetFloat(const std::string& key, float default_value) { return Get(key, default_value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& default_value) {
    return Get(key, default_value);
}

// True for a value of any type, so a getter of another type may still return its default.
bool Prefs::HasKey(const std::string& key) { return Loaded().entries.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
    auto& s = Loaded();
    if (s.entries.erase(key) > 0) s.dirty = true;
}

void Prefs::DeleteAll() {
    auto& s = Loaded();
    // Must be tested before the clear, or a deletion would never mark the store dirty.
    if (!s.entries.empty()) s.dirty = true;
    s.entries.clear();
}

// On failure the dirty flag and the count stay as they were, so calling again retries the write.
void Prefs::Save() {
    auto& s = Loaded();
    fs::path path = StoreFile(s.folder);
    if (s.saving_blocked) {
        Debug::LogError("Prefs: not saving, the damaged store " + path.string() + " is still in the way");
        return;
    }
    std::error_code ec;
    fs::create_directories(s.folder, ec);  // the folder may have been removed while running
    std::string error;
    if (!WriteFileAtomically(path, EntriesToText(s.entries), error)) {
        Debug::LogError("Prefs: cannot save " + path.string() + ": " + error);
        return;
    }
    // Updated before the observer runs, so it sees a store that is no longer dirty and a count
    // that includes this save.
    s.dirty = false;
    ++s.save_count;
    if (SaveObserver()) SaveObserver()(path.string());
}

void Prefs::SetStorageFolder(const std::string& folder) {
    // An empty folder would turn the store path into a bare prefs.json in the working directory.
    // The current store stays loaded.
    if (folder.empty()) {
        Debug::LogError("Prefs: SetStorageFolder needs a folder");
        return;
    }
    LoadFrom(folder);
}

std::string Prefs::StorageFolder() { return Loaded().folder; }
std::string Prefs::StorePath() { return StoreFile(Loaded().folder).string(); }
// Reads State() directly, as IsDirty() does, so asking does not trigger a load.
int Prefs::SaveCount() { return State().save_count; }
void Prefs::SetSaveObserver(std::function<void(const std::string&)> observer) { SaveObserver() = std::move(observer); }
bool Prefs::IsDirty() { return State().dirty; }
// The file stays on disk. The next access loads from the default folder, even if SetStorageFolder
// chose another before.
void Prefs::Reset() {
    State() = PrefsState{};
    SaveObserver() = nullptr;
}

}  // namespace engine
