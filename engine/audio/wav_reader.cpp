/*
 * Reads a RIFF/WAVE file from memory into float samples. DecodeWav first walks the chunks, noting
 * the format fields and where the data lies, and judges them only after the walk, so the two
 * chunks may come in either order. It then converts each value with Sample. The clip is written
 * only after every check has passed, so a failed call leaves it as it was.
 */
#include "engine/audio/wav_reader.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace engine {

namespace {

std::uint32_t U32(const unsigned char* p) {
    // Built byte by byte, so the host's byte order does not matter. The top byte is made unsigned
    // first because shifting it as an int could overflow into the sign.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

float Sample(const unsigned char* p, int bits, bool is_float) {
    switch (bits) {
        // 8-bit samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // about 0.99. The wider integer formats are signed.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<std::int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // Shifting up by 8 puts the 24-bit sign into the top bit, and shifting back copies it
            // down: 0xFFFFFF becomes -1, not 16777215.
            std::int32_t v =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0] | (p[1] << 8) | (p[2] << 16)) << 8) >> 8;
            return v / 8388608.0f;
        }
        default:
            // Only 32-bit samples get here, since DecodeWav refuses other sizes. The bits of a
            // float are copied as they are, not converted.
            if (is_float) {
                std::uint32_t raw = U32(p);
                float f;
                std::memcpy(&f, &raw, sizeof f);
                return f;
            }
            return static_cast<std::int32_t>(U32(p)) / 2147483648.0f;
    }
}

}  // namespace

bool DecodeWav(std::string_view bytes, AudioClipData& out, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t size = bytes.size();
    // The size field in the header is not consulted; the number of bytes at hand sets the limits.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const unsigned char* pcm = nullptr;
    size_t pcm_size = 0;
    // The condition guarantees a complete chunk header, so the body never starts past the end and
    // the subtraction below cannot wrap.
    for (size_t at = 12; at + 8 <= size;) {
        const unsigned char* chunk = data + at;
        const size_t length = U32(chunk + 4);
        const size_t body = at + 8;
        const size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || length > available) {
                error = "damaged format chunk";
                return false;
            }
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
            if (format == kExtensible && length >= 40) format = U16(chunk + 32);  // the sub-format's tag
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // With several data chunks the last one is used.
            pcm = data + body;
            pcm_size = length <= available ? length : available;  // a cut file keeps what it has
        }
        if (length > available) break;
        // A chunk of 5 bytes is followed by one pad byte, so the next header starts 6 bytes after
        // the body.
        at = body + length + (length & 1);  // chunks are padded to even sizes
    }
    if (!format) {
        error = "no format chunk";
        return false;
    }
    if (!pcm) {
        error = "no data chunk";
        return false;
    }
    const bool is_float = format == kFloat;
    // Besides choosing the encodings, this leaves only whole-byte sample sizes; with the channel
    // check below it keeps the frame size from being 0 in the division.
    if (!(format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(is_float && bits == 32)) {
        error = "unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)";
        return false;
    }
    if (channels == 0 || rate == 0) {
        error = "no channels or no sample rate";
        return false;
    }
    // The clip keeps its rate and frame count as int.
    if (rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        error = "unsupported sample rate " + std::to_string(rate) + " Hz";
        return false;
    }
    const size_t frame_bytes = static_cast<size_t>(channels) * (bits / 8);
    // Bytes of an incomplete last frame are dropped: 10 bytes of 16-bit stereo, at 4 bytes a
    // frame, make 2 frames.
    const size_t frames = pcm_size / frame_bytes;
    if (frames > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "too many frames";
        return false;
    }
    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    out.frames = static_cast<int>(frames);
    out.samples.resize(frames * channels);
    // The index counts single values, not frames; the file is interleaved in the same way as the
    // clip, so the order carries over.
    for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = Sample(pcm + i * (bits / 8), bits, is_float);
    return true;
}

}  // namespace engine
