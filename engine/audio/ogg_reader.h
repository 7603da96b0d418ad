#pragma once
// Decoding of Ogg Vorbis files (through libvorbisfile), whole, into float samples.
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// False, with the reason in `error`, when the bytes are not a readable Ogg Vorbis stream.
bool DecodeOgg(std::string_view bytes, AudioClipData& out, std::string& error);

}  // namespace engine
