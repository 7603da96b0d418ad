#pragma once
// Decoding of RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, plain or
// in the extensible header. Every length in the file is checked against the bytes there are.
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

// False, with the reason in `error`, when the bytes are not a WAVE file this reader handles.
bool DecodeWav(std::string_view bytes, AudioClipData& out, std::string& error);

}  // namespace engine
