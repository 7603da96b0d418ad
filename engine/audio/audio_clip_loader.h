#pragma once
// AudioClip assets of the resource folder: "<path>.wav" or "<path>.ogg", else the entry of that
// name in the folder's clip manifest (a silent clip of the listed length). A sound file wins over
// a manifest entry of the same name, so delivered sounds replace the entries one by one.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioClipLoader {
public:
    static std::unique_ptr<AudioClip> Load(const std::string& path);
    // Paths of every clip of the folder, in name order.
    static std::vector<std::string> List(const std::string& folder);
    // Registers both with Resources.
    static void Register();
};

}  // namespace engine
