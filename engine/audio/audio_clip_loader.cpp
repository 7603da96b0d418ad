/*
 * Loads audio clips by path from sound files, or from a folder's manifest as silence of the listed
 * length. Load tries the files first and the manifest last; List merges both sources under the
 * same precedence. Register hands the two functions to Resources, which must happen before clips
 * are requested through it.
 */
#include "engine/audio/audio_clip_loader.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/clip_manifest.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/debug.h"
#include "engine/data/resources.h"

namespace engine {

namespace {

// The size check comes first because std::equal reads as many characters of b as a has. The
// characters are taken as unsigned because tolower is undefined for negative values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// "sfx/ui/click" gives "sfx/ui" and "click"; without a slash the folder is empty.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
    size_t slash = path.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::unique_ptr<AudioClip> FromManifest(const std::string& folder, const std::string& name) {
    auto entries = ClipManifest::OfFolder(folder);
    // An exact match is preferred, so entries that differ only in case can each be reached. The
    // clip takes the manifest's spelling of the name.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const ClipManifestEntry& e) { return e.name == name; });
    if (it == entries.end())
        it = std::find_if(entries.begin(), entries.end(),
                          [&](const ClipManifestEntry& e) { return SameIgnoringCase(e.name, name); });
    if (it == entries.end()) return nullptr;
    return AudioClip::Silent(it->name, it->length);
}

}  // namespace

std::unique_ptr<AudioClip> AudioClipLoader::Load(const std::string& path) {
    std::string folder, name;
    SplitPath(path, folder, name);
    // A .wav wins over an .ogg of the same path. A file that cannot be read or decoded is logged
    // and the search goes on, so a broken sound can still end as a silent clip; null means the
    // manifest has no entry either.
    for (const char* ext : {".wav", ".ogg"}) {
        std::string file = Resources::FindFile(path, {ext});
        if (file.empty()) continue;
        std::string bytes, error;
        AudioClipData data;
        bool ok = Resources::ReadFile(file, bytes) &&
                  (std::string(ext) == ".wav" ? DecodeWav(bytes, data, error) : DecodeOgg(bytes, data, error));
        if (ok) return AudioClip::FromData(name, std::move(data));
        Debug::LogError("Resources: '" + path + ext +
                        "' is not a readable sound: " + (error.empty() ? "cannot read" : error));
    }
    return FromManifest(folder, name);
}

std::vector<std::string> AudioClipLoader::List(const std::string& folder) {
    std::vector<std::string> out = Resources::ListFiles(folder, {".wav", ".ogg"});
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const auto& e : ClipManifest::OfFolder(folder)) {
        std::string path = prefix + e.name;
        // The check runs against the growing list, so it also drops manifest entries that repeat
        // an earlier one in another case.
        bool shadowed =
            std::any_of(out.begin(), out.end(), [&](const std::string& p) { return SameIgnoringCase(p, path); });
        if (!shadowed) out.push_back(path);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void AudioClipLoader::Register() { Resources::RegisterLoader(typeid(AudioClip), Load, List); }

}  // namespace engine
