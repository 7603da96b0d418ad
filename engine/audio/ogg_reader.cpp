/*
 * Decodes a whole Ogg Vorbis stream held in memory into interleaved samples. The library fetches
 * its bytes through Read, Seek and Tell, which share one Memory cursor, while DecodeOgg opens the
 * stream, takes the format from it and reads blocks until none is left. Once the stream is open,
 * every way out must pass through ov_clear, which frees the decoder's state.
 */
#include "engine/audio/ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

struct Memory {
    std::string_view bytes;
    size_t at = 0;
};

size_t Read(void* ptr, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    if (size == 0) return 0;
    // Only whole items are copied, as with fread: with 10 bytes left, a request for 5 items of 4
    // bytes yields 2. The cursor never passes the end, so the subtraction cannot wrap.
    size_t n = std::min(count, (m->bytes.size() - m->at) / size);
    std::memcpy(ptr, m->bytes.data() + m->at, n * size);
    m->at += n * size;
    return n;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    long long base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<long long>(m->at)
                                          : static_cast<long long>(m->bytes.size());
    long long to = base + offset;
    // The end itself is a valid target, since the library seeks there to learn the size. A refused
    // seek leaves the cursor where it was.
    if (to < 0 || to > static_cast<long long>(m->bytes.size())) return -1;
    m->at = static_cast<size_t>(to);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

}  // namespace

bool DecodeOgg(std::string_view bytes, AudioClipData& out, std::string& error) {
    Memory memory{bytes};
    OggVorbis_File file;
    // No close callback: the bytes belong to the caller.
    ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) {
        ov_clear(&file);
        error = "no stream information";
        return false;
    }
    out.channels = info->channels;
    out.frequency = static_cast<int>(info->rate);
    out.samples.clear();
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // The total only sizes the reservation; the loop below decides how many samples there are.
    if (total > 0) out.samples.reserve(static_cast<size_t>(total) * out.channels);
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == OV_HOLE) continue;  // a gap in the stream: go on after it
        if (n < 0) {
            ov_clear(&file);
            error = "damaged Vorbis data";
            return false;
        }
        if (n == 0) break;
        const vorbis_info* now = ov_info(&file, section);
        // A chained stream may change its channel count between sections. The first count holds
        // throughout: a mono section in a stereo clip gets a silent second channel, and surplus
        // channels are dropped.
        const int ch = now ? std::min(now->channels, out.channels) : out.channels;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(c < ch ? pcm[c][i] : 0.0f);
    }
    ov_clear(&file);
    out.frames = static_cast<int>(out.samples.size() / out.channels);
    return true;
}

}  // namespace engine
