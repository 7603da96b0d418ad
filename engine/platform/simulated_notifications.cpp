/*
 * Keeps scheduled notifications in a JSON file and serves the bridge calls that add, prune and
 * list them. Install binds three handlers to a class path; each checks its arguments and loads the
 * whole list, and the two that change it write it back whole. Nothing is held in memory between
 * calls, so the file is the only state. Bad arguments and failed writes are thrown as
 * AndroidJavaException, while unreadable JSON is logged and treated as an empty list.
 */
#include "engine/platform/simulated_notifications.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/debug.h"
#include "engine/data/atomic_file.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/wall_clock.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kTag = "Notifications simulator: ";
// Load() accepts only this number, so raising it makes existing files count as damaged and be set
// aside.
constexpr int kFormatVersion = 1;

// Worked out on each call, so a changed data path takes effect at once.
fs::path FilePath() { return fs::path(Application::PersistentDataPath()) / SimulatedNotifications::kFileName; }

// Both values must be JSON integers: 5 passes, 5.0 and "5" do not. Later code reads them without
// checking again.
bool IsRecord(const Json& record) {
    return record.is_object() && record.contains("id") && record["id"].is_number_integer() && record.contains("targetTime") &&
           record["targetTime"].is_number_integer();
}

// The stored records; a damaged file is moved aside and none are returned.
Json Load() {
    fs::path path = FilePath();
    std::error_code ec;
    // A missing file is the normal first run and is not logged. The error_code overload returns
    // false instead of throwing when the path cannot be examined.
    if (!fs::exists(path, ec)) return Json::array();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off: broken text gives a discarded value, which is
    // not an object and fails the check below.
    Json doc = Json::parse(text.str(), nullptr, false);
    auto list = doc.is_object() ? doc.find("notifications") : doc.end();
    // The object test comes first because value() throws on other types. A missing version reads
    // as 0 and is refused.
    bool ok = doc.is_object() && doc.value("version", 0) == kFormatVersion && list != doc.end() && list->is_array();
    // One bad entry fails the whole list. In return, callers may index "record", "id" and
    // "targetTime" directly.
    if (ok)
        for (const Json& entry : *list) ok = ok && entry.is_object() && entry.contains("record") && IsRecord(entry["record"]);
    if (ok) return *list;
    fs::path aside = path;
    aside += ".damaged";
    // Moved away before a later Save writes to this path, so the damaged content can still be
    // examined.
    fs::rename(path, aside, ec);
    Debug::LogError(std::string(kTag) + path.string() + " is damaged; " +
                    (ec ? "it could not be kept aside (" + ec.message() + ")" : "kept as " + aside.string()) + ", starting empty");
    return Json::array();
}

void Save(const Json& list) {
    Json doc{{"version", kFormatVersion}, {"notifications", list}};
    std::string error;
    // With replace, invalid UTF-8 becomes a replacement character; the default handler would throw
    // from dump().
    if (!WriteFileAtomically(FilePath(), doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error))
        throw AndroidJavaException(std::string(kTag) + error);
}

// The count includes the activity, which must be a non-empty string: for initNotification it is 2,
// and the message speaks of the activity and 1 more.
void RequireActivity(const AndroidArgs& args, size_t count, const char* method) {
    if (args.size() != count || !std::holds_alternative<std::string>(args[0]) || std::get<std::string>(args[0]).empty())
        throw AndroidJavaException(std::string(method) + " takes the activity and " + std::to_string(count - 1) + " more");
}

AndroidValue InitNotification(const AndroidArgs& args) {
    RequireActivity(args, 2, "initNotification");
    const std::string* text = std::get_if<std::string>(&args[1]);
    // A missing string gives null and broken JSON a discarded value; both fail IsRecord, so one
    // error covers them.
    Json record = text ? Json::parse(*text, nullptr, false) : Json();
    if (!IsRecord(record)) throw AndroidJavaException("initNotification: the record needs an integer id and targetTime");
    const long long id = record["id"].get<long long>();
    const std::string local = SimulatedNotifications::LocalTimeText(record["targetTime"].get<long long>());
    Json list = Load();
    // The record goes in with all its keys. The local time beside it is fixed now and does not
    // follow a later change of time zone.
    Json entry{{"record", record}, {"fireLocalTime", local}};
    bool replaced = false;
    for (Json& old : list)
        if (old["record"]["id"].get<long long>() == id) {
            // Overwritten in place, so a rescheduled notification keeps its position in the list.
            old = entry;
            replaced = true;
        }
    if (!replaced) list.push_back(entry);
    Save(list);
    Debug::Log(std::string(kTag) + "notification " + std::to_string(id) + " for " + local);
    return {};
}

AndroidValue CancelObsolete(const AndroidArgs& args) {
    RequireActivity(args, 1, "cancelObsoleteNotifications");
    // Taken from WallClock, so a pinned clock decides what is due.
    const long long now = WallClock::NowUtcMs();
    Json list = Load();
    Json kept = Json::array();
    for (const Json& entry : list) {
        const Json& record = entry["record"];
        bool repeats = record.contains("repeatRate") && record["repeatRate"].is_number() && record["repeatRate"].get<double>() > 0;
        // Strictly later: when now is 5000, a targetTime of 5000 is dropped and 5001 is kept.
        if (repeats || record["targetTime"].get<long long>() > now) kept.push_back(entry);
    }
    // Entries are only left out, so equal sizes mean an unchanged list and the write is skipped.
    if (kept.size() != list.size()) Save(kept);
    return {};
}

// Absent keys and values of another type read as empty text, since only id and targetTime are
// checked on loading.
std::string Field(const Json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Id 7 with title A and message B gives "Id 7: A | B at " and the stored local time. Lines are
// joined by newlines with none at the end, and an empty list gives empty text.
AndroidValue AllSaved(const AndroidArgs& args) {
    RequireActivity(args, 1, "getAllSavedNotificationsString");
    std::string out;
    for (const Json& entry : Load()) {
        const Json& record = entry["record"];
        if (!out.empty()) out += "\n";
        out += "Id " + std::to_string(record["id"].get<long long>()) + ": " + Field(record, "title") + " | " +
               Field(record, "message") + " at " + entry.value("fireLocalTime", std::string());
        if (record.contains("repeatRate") && record["repeatRate"].is_number_integer() && record["repeatRate"].get<long long>() > 0)
            out += ", every " + std::to_string(record["repeatRate"].get<long long>()) + " ms";
    }
    return out;
}

}  // namespace

std::string SimulatedNotifications::LocalTimeText(long long utc_ms) {
    // time_t counts seconds here, so the milliseconds are cut off: 59999 becomes 59.
    std::time_t seconds = static_cast<std::time_t>(utc_ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void SimulatedNotifications::Install(const std::string& class_path) {
    AndroidBridge::RegisterMethod(class_path, "initNotification", &InitNotification);
    AndroidBridge::RegisterMethod(class_path, "cancelObsoleteNotifications", &CancelObsolete);
    AndroidBridge::RegisterMethod(class_path, "getAllSavedNotificationsString", &AllSaved);
}

}  // namespace engine
