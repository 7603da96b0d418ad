/*
 * Tests how sounds are read, from raw bytes up to clips loaded from a folder. The decoder tests
 * build WAVE files in memory or read a small Vorbis file, and check samples, frame counts and
 * error texts. The manifest tests cover the lists that give lengths to clips without a sound file.
 * The loader tests bring both together: they write a folder, point the assets path to it and load
 * through Resources, and then look through the game's own sound folders.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/clip_manifest.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/wav_reader.h"
#include "engine/core/debug.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Lowest byte first, as RIFF files store their numbers, whatever the byte order of the machine.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

// A WAVE file of `frames` frames whose sample bytes are `pcm`, with a chunk the reader must skip.
std::string Wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                const std::string& pcm) {
    // The format chunk and the body are built apart, because the size of each stands before its
    // bytes and is known only when they are complete.
    std::string fmt, out = "RIFF";
    Put16(fmt, format);
    Put16(fmt, channels);
    Put32(fmt, rate);
    // Bytes per second: 44100 Hz with 2 channels of 16 bits gives 176400. For the rate 0xFFFFFFFF
    // the product wraps around, which is defined for unsigned numbers.
    Put32(fmt, rate * channels * bits / 8);
    Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(fmt, bits);
    std::string body = "WAVEfmt ";
    Put32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt + "LIST";
    // The size says 3 although 4 bytes follow, because RIFF pads odd chunks to an even length
    // without counting the extra byte. A reader that moved on by 3 would look for "data" one byte
    // too early.
    Put32(body, 3);
    body += std::string("abc") + '\0';  // odd length, padded
    body += "data";
    Put32(body, static_cast<std::uint32_t>(pcm.size()));
    body += pcm;
    // The outer size counts everything after itself, which includes the word "WAVE" at the start
    // of the body.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    return out + body;
}

TEST(WavReaderTest, DecodesEachSampleFormatToTheSameValues) {
    struct Case {
        const char* name;
        std::uint16_t format, bits;
        std::string pcm;  // the values 0.5 and -0.25
    };
    // The bits of the floats are copied unchanged into an integer so that Put32 can write them in
    // file order.
    std::string f32;
    for (float v : {0.5f, -0.25f}) {
        std::uint32_t raw;
        std::memcpy(&raw, &v, 4);
        Put32(f32, raw);
    }
    std::string s16, s24, s32;
    // 0x4000 is 16384, and 16384 / 32768 = 0.5. 0xE000 read as a signed number is -8192, which
    // gives -0.25.
    Put16(s16, 0x4000);
    Put16(s16, 0xE000);
    // The length is given because the text begins with a zero byte, at which a plain literal would
    // end.
    s24 = std::string("\x00\x00\x40\x00\x00\xE0", 6);
    Put32(s32, 0x40000000);
    Put32(s32, 0xE0000000);
    // Format 1 is whole-number PCM and 3 is floating point. 8-bit samples are unsigned around 128:
    // 0xC0 is 192, and (192 - 128) / 128 = 0.5, while 0x60 is 96 and gives -0.25.
    const Case cases[] = {
        {"8-bit", 1, 8, std::string("\xC0\x60", 2)},
        {"16-bit", 1, 16, s16},
        {"24-bit", 1, 24, s24},
        {"32-bit", 1, 32, s32},
        {"float", 3, 32, f32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipData data;
        std::string error;
        ASSERT_TRUE(DecodeWav(Wav(c.format, 1, 22050, c.bits, c.pcm), data, error)) << error;
        EXPECT_EQ(data.frames, 2);
        EXPECT_EQ(data.frequency, 22050);
        // Compared exactly, since both values are fractions with a power of two below and no
        // format has to round them.
        EXPECT_EQ(data.samples, (std::vector<float>{0.5f, -0.25f}));
    }
}

TEST(WavReaderTest, RefusesWhatItCannotReadWithoutReadingPastTheBytes) {
    // Eight bytes of samples are two frames, as a stereo frame of 16 bits takes 4 bytes.
    std::string good = Wav(1, 2, 44100, 16, std::string(8, '\0'));
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    };
    // The first 16 bytes end right after the chunk name "fmt ", so the size put behind them claims
    // about 2 GB that are not there. In the same way the first 36 bytes end with the format chunk
    // and leave no data.
    std::string huge_fmt = good.substr(0, 16);
    Put32(huge_fmt, 0x7FFFFFFF);
    const Case cases[] = {
        {"empty", "", "not a RIFF/WAVE file"},
        {"other RIFF",
         std::string("RIFF\x04\x00\x00\x00"
                     "AVI ",
                     12),
         "not a RIFF/WAVE file"},
        {"format longer than the file", huge_fmt, "damaged format chunk"},
        {"no data", good.substr(0, 36), "no data chunk"},
        {"compressed", Wav(2, 1, 8000, 4, "ab"), "unsupported encoding (format 2, 4 bits)"},
        // A clip's rate is an int: beyond it the length would read negative.
        {"rate beyond int", Wav(1, 1, 0xFFFFFFFF, 16, std::string(4, '\0')), "unsupported sample rate 4294967295 Hz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipData data;
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, data, error));
        EXPECT_EQ(error, c.error);
    }
    // A file cut inside its data keeps the whole frames it has.
    AudioClipData data;
    std::string error;
    // The data chunk still claims 8 bytes but only 5 are left. They hold one whole frame of 4, and
    // the odd byte is dropped.
    ASSERT_TRUE(DecodeWav(good.substr(0, good.size() - 3), data, error));
    EXPECT_EQ(data.frames, 1);
    EXPECT_EQ(data.channels, 2);
}

TEST(OggReaderTest, DecodesAVorbisFile) {
    std::string bytes;
    ASSERT_TRUE(Resources::ReadFile(std::string(POTIONSHOP_SOURCE_DIR) + "/tests/engine/audio/data/tone.ogg", bytes));
    AudioClipData data;
    std::string error;
    ASSERT_TRUE(DecodeOgg(bytes, data, error)) << error;
    EXPECT_EQ(data.channels, 1);
    EXPECT_EQ(data.frequency, 22050);
    EXPECT_EQ(data.frames, 11025);  // half a second
    float peak = 0;
    for (float s : data.samples) peak = std::max(peak, std::abs(s));
    // Vorbis is lossy, so the peak comes out only near 0.5.
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    // Forty bytes end before the headers of the stream do, so there is nothing to decode.
    EXPECT_FALSE(DecodeOgg(bytes.substr(0, 40), data, error));
}

TEST(ClipManifestTest, ReadsLengthsAndNamesWithBlanks) {
    ScopedLogCapture log;
    auto entries = ClipManifest::Parse("# voice lines\n2.5 kx-4\n\n  12 Loop 22 song  \r\n1.5\nabc def\n",
                                       "Sounds/clips.manifest");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "kx-4");
    EXPECT_FLOAT_EQ(entries[0].length, 2.5f);
    EXPECT_EQ(entries[1].name, "Loop 22 song");
    EXPECT_FLOAT_EQ(entries[1].length, 12);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Sounds/clips.manifest:5: expected '<seconds> <clip name>'"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Sounds/clips.manifest:6:"));
}

TEST(ClipManifestTest, ALengthThatIsNoNumberOfSecondsIsOneErrorAndItsLineIsSkipped) {
    ScopedLogCapture log;
    // 1e39 is more than a float can hold, and inf and nan can be read as numbers but are no
    // length. 43200 is the limit itself and is allowed.
    auto entries = ClipManifest::Parse(
        "1e39 huge\ninf forever\nnan what\n50000 long\n-1 back\n43200 half a day\n2.5 fine\n", "Sounds/clips.manifest");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "half a day");
    EXPECT_FLOAT_EQ(entries[0].length, 43200);
    EXPECT_EQ(entries[1].name, "fine");
    std::vector<std::string> errors;
    for (const auto& e : log.entries)
        if (e.type == LogType::Error) errors.push_back(e.message);
    const std::string rule = ": field 'length': expected a number of seconds from 0 to 43200, found ";
    // The whole list is compared: one error for each bad line, in file order, quoting the number
    // as it was written.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Sounds/clips.manifest:1" + rule + "1e39", "Sounds/clips.manifest:2" + rule + "inf",
                          "Sounds/clips.manifest:3" + rule + "nan", "Sounds/clips.manifest:4" + rule + "50000",
                          "Sounds/clips.manifest:5" + rule + "-1"}));
    // The longest length gives a clip of that length.
    EXPECT_FLOAT_EQ(AudioClip::Silent(entries[0].name, entries[0].length)->Length(), 43200);
}

class AudioClipLoaderTest : public EngineTest {};

TEST_F(AudioClipLoaderTest, FolderHoldsFilesAndManifestEntries) {
    testsupport::TempFolder root("sounds");
    fs::path folder = root / "Sounds/NonLanguage";
    fs::create_directories(folder);
    std::string s16;
    // 4410 frames at 44100 Hz last 0.1 s. The manifest gives the same clip 1.0 s, so its length
    // tells which of the two was used.
    for (int i = 0; i < 4410; ++i) Put16(s16, 0);
    // The unnamed stream is closed at the end of the statement, so the bytes are on disk before
    // the folder is loaded.
    std::ofstream(folder / "splash4.wav", std::ios::binary) << Wav(1, 1, 44100, 16, s16);
    fs::copy_file(fs::path(POTIONSHOP_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg", folder / "tone.ogg");
    std::ofstream(folder / ClipManifest::kFileName) << "3.5 Loop 22 song\n1.0 splash4\n";
    std::ofstream(folder / "broken.wav") << "RIFF";
    Application::SetAssetsPath(root.String());
    ScopedLogCapture log;

    std::vector<std::string> names;
    for (AudioClip* c : Resources::LoadAll<AudioClip>("Sounds/NonLanguage/")) names.push_back(c->Name());
    // "splash4" stands in the folder and in the manifest but comes once. The broken file is left
    // out with an error and does not stop the others.
    EXPECT_EQ(names, (std::vector<std::string>{"Loop 22 song", "splash4", "tone"}));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "'Sounds/NonLanguage/broken.wav' is not a readable sound: not a RIFF/WAVE file"));

    // The file wins over the manifest's entry of the same name.
    AudioClip* splash = Resources::Load<AudioClip>("Sounds/NonLanguage/splash4");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->HasSamples());
    EXPECT_FLOAT_EQ(splash->Length(), 0.1f);
    // Found in spite of the small "l": names are matched without regard to case, and the clip
    // keeps the spelling of the manifest.
    AudioClip* song = Resources::Load<AudioClip>("Sounds/NonLanguage/loop 22 song");
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(song->Name(), "Loop 22 song");
    // An entry that is only in the manifest gives a clip with a length but no samples.
    EXPECT_FALSE(song->HasSamples());
    EXPECT_FLOAT_EQ(song->Length(), 3.5f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/NonLanguage/kx-4"), nullptr);
}

TEST_F(AudioClipLoaderTest, ShippedSoundFoldersHoldTheGamesClips) {
    // The map keeps one length for a name, so the counts below say only whether a clip is there.
    // Further clips in the folder do no harm.
    auto names = [](const std::string& folder) {
        std::map<std::string, float> out;
        for (AudioClip* c : Resources::LoadAll<AudioClip>(folder)) out[c->Name()] = c->Length();
        return out;
    };
    auto effects = names("Sounds/NonLanguage/");
    for (const char* n :
         {"Button - Click", "Loop 22 song", "Scary music 2 (Loop 2)", "splash4", "vubor nyjnux predmetov"})
        EXPECT_EQ(effects.count(n), 1u) << n;
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        auto voices = names(std::string("Sounds/MultiLanguage/") + language + "/");
        // Both languages must hold the same lines, since a line goes by one name in either folder.
        for (const char* n : {"kx-4", "kx-137", "kxz-1", "kxz-22", "yb-kx-27"}) EXPECT_EQ(voices.count(n), 1u) << n;
        for (const auto& [name, length] : voices) {
            // Checked for all voice clips found, not just for the names above, so a new line
            // outside 1.5 to 4 s fails here.
            EXPECT_GE(length, 1.5f) << name;
            EXPECT_LE(length, 4.0f) << name;
        }
    }
}

}  // namespace
}  // namespace engine
