#pragma once
// The list of sounds a folder stands for until their files are delivered: "clips.manifest" in
// the folder, one clip a line, "<length in seconds> <clip name>" (the name is the rest of the
// line and may hold blanks); blank lines and lines starting with '#' are skipped.
#include <string>
#include <vector>

namespace engine {

struct ClipManifestEntry {
    std::string name;
    float length = 0;
};

class ClipManifest {
public:
    static constexpr const char* kFileName = "clips.manifest";

    // Malformed lines, and lengths that are not from 0 to AudioClip::kMaxSilentSeconds, are
    // logged with `source` and the line number and skipped.
    static std::vector<ClipManifestEntry> Parse(const std::string& text, const std::string& source);
    // The entries of the manifest in a resource folder; none when it has no manifest.
    static std::vector<ClipManifestEntry> OfFolder(const std::string& folder);
};

}  // namespace engine
