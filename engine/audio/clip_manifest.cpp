/*
 * Turns manifest text into pairs of name and length and remembers them per file. OfFolder reads
 * the file on each call and compares its text with the remembered one before it goes to Parse. A
 * bad line costs a warning and that line alone; the lines after it are still read.
 */
#include "engine/audio/clip_manifest.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/core/debug.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"

namespace engine {

std::vector<ClipManifestEntry> ClipManifest::Parse(const std::string& text, const std::string& source) {
    std::vector<ClipManifestEntry> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Files with CRLF line ends leave the '\r' here, and it would otherwise end up in the clip
        // name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const char* start = line.c_str() + first;
        char* end = nullptr;
        // For "1.5 door open" the number ends at the blank, giving length 1.5 and the name "door
        // open".
        float length = std::strtof(start, &end);
        size_t name_at = line.find_first_not_of(" \t", static_cast<size_t>(end - line.c_str()));
        const std::string where = source + ":" + std::to_string(number);
        // Rejects a line without a number, a number run into the name ("1.5door") and a number
        // with no name after it.
        if (end == start || (*end != ' ' && *end != '\t') || name_at == std::string::npos) {
            Debug::LogWarning(where + ": expected '<seconds> <clip name>'");
            continue;
        }
        // strtof takes "inf" and "nan" and gives infinity beyond float: none is a length.
        if (!(length >= 0 && length <= AudioClip::kMaxSilentSeconds)) {
            // NaN fails both comparisons, so the negated test sends it here along with negative
            // and overlong values.
            LogFieldError(where, "length",
                          "a number of seconds from 0 to " + std::to_string(AudioClip::kMaxSilentSeconds),
                          std::string_view(start, static_cast<size_t>(end - start)));
            continue;
        }
        std::string name = line.substr(name_at);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
        // Names are not checked for repeats: duplicates stay in the list, in line order.
        out.push_back({name, length});
    }
    return out;
}

std::vector<ClipManifestEntry> ClipManifest::OfFolder(const std::string& folder) {
    // Loading a folder asks once per clip: parse (and report) each manifest text once.
    struct Parsed {
        std::string text;
        std::vector<ClipManifestEntry> entries;
    };
    static auto* cache = new std::map<std::string, Parsed>();
    std::string relative = folder;
    if (!relative.empty() && relative.back() != '/') relative += '/';
    std::string file = Resources::FullPath(relative + kFileName);
    std::string text;
    if (!Resources::ReadFile(file, text)) return {};
    Parsed& p = (*cache)[file];
    // Comparing the whole text means that a manifest edited while the program runs is parsed
    // afresh.
    if (p.text != text || p.entries.empty()) {
        p.text = text;
        p.entries = Parse(text, relative + kFileName);
    }
    return p.entries;
}

}  // namespace engine
