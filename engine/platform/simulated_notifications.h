#pragma once
// The notification plug-in as the game's notifications see it, simulated: three static methods
// that take the player's activity first.
//   "initNotification" (activity, record as JSON text): keeps the record with its local fire time;
//       a record of the same id replaces the old one.
//   "cancelObsoleteNotifications" (activity): drops the records already due (repeating ones recur
//       and are never due).
//   "getAllSavedNotificationsString" (activity) → text: one line per record.
// A record needs an integer "id" and "targetTime" (UTC milliseconds); the others are kept as they
// come. The records live in "notifications.json" of the player data folder, written whole and
// atomically; a damaged file is reported, kept aside as "notifications.json.damaged" and the plug-in
// starts empty. Local times follow the process's time zone.
#include <string>

namespace engine {

class SimulatedNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // Makes the class known to the Android bridge under the given path.
    static void Install(const std::string& class_path);
    // "YYYY-MM-DD HH:MM" of a UTC moment in local time.
    static std::string LocalTimeText(long long utc_ms);
};

}  // namespace engine
