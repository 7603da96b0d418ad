#pragma once
// Once a day, on Android only, reads this application's version from its public page in the
// Android store. A newer version is remembered as a pending update in the preference store, and
// while one is pending every start shows the update box; 14 days after it was first found, the
// box's cancel quits the application. A failed check, or one that finds no newer version, clears
// the pending update; every failure is a log line and never reaches the player.
//
// Versions are two to four dotted numbers compared part by part, a missing part below any present
// one (1.2 is lower than 1.2.0). A store text or an own version that does not read so is an error
// that changes nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/services/safe_event.h"

namespace QLM {

class CheckVersionModule {
public:
    // ---- the preference keys ----
    static constexpr const char* dataLastCheckVersionPref = "dateVersLastCheck";  // last successful download
    static constexpr const char* firstRequereUpdatePref =
        "dateFirstRequereUpdate";  // when the pending update was found
    static constexpr const char* requereUpdateVersionPref = "requereVersionUpdateStr";  // the newer version, or none

    static constexpr const char* kVersionMarker = ">Current Version<";
    static constexpr std::size_t kSnippetLength = 120;  // characters after the marker
    static constexpr int kCheckIntervalDays = 1;
    static constexpr int kForcedUpdateDays = 14;

    // ---- the check ----
    // The start-up hook: on Android, queues CheckVersion for the next frame.
    static void StaticAwake();
    // Downloads the page when the device has a network and a day has passed since the last
    // download; otherwise shows the stored state.
    static void CheckVersion();
    // The download, polled once a frame on the persistent host.
    static engine::Routine DownloadVersionGooglePlay();
    // The version after the marker of a store page (decoded text); false when the page has none,
    // which clears a pending update.
    static bool ParsePage(const std::string& page);
    // Remembers or clears the pending update for the store's version and tells OnVersionChecked;
    // false, with an error and nothing changed, for a text that is not a version.
    static bool CompareVersion(const std::string& loadedVersion);

    // ---- the stored state ----
    static bool IsAvailableUpdateApp();
    // The update box when an update is pending.
    static void ShowCheckResult();
    // Raised with the store's version text after every comparison.
    static SafeEvent<const std::string&>& OnVersionChecked();

    // The parts of a version text, none when it is not 2 to 4 dotted numbers.
    static std::optional<std::vector<int>> ParseVersion(std::string_view text);
};

}  // namespace QLM
