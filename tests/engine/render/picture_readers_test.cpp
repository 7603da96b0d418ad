// The readers of pictures and their descriptions: PNG data only, at most 8192 pixels a side, and
// atlas rectangles and sprite sizes inside that picture; bad data is logged with the file and the
// field and leaves out only what it spoils.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/data/resources.h"
#include "engine/platform/application.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture2d.h"
#include "support/render_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// Reads a data file from the source tree, so the result does not depend on the working directory.
// EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
// function that returns one; a failed read is reported and the test goes on.
std::string TestInput(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(Resources::ReadFile(std::string(POTIONSHOP_SOURCE_DIR) + "/tests/engine/render/data/" + name, bytes));
    return bytes;
}

// Encodes a real picture of one colour, so the sizes on either side of the limit are tried with
// complete files and not only with headers.
std::string PngOfSize(int width, int height) { return Texture2D(width, height, Color::Green).EncodeToPNG(); }

// The header of a PNG file up to its size, declaring `width` x `height`, and nothing after it.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // A PNG starts with 8 signature bytes, then the length and type of the IHDR chunk, 4 bytes
    // each, then width and height, also 4 each. That puts the width at byte 16 and the height at
    // byte 20, and 24 bytes end right after the height.
    std::string bytes = PngOfSize(1, 1).substr(0, 24);
    // PNG stores numbers with the highest byte first, so the shift runs 24, 16, 8, 0. A width of
    // 548, or 0x224, becomes the bytes 00 00 02 24.
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xFF);
        bytes[20 + i] = static_cast<char>((height >> (24 - 8 * i)) & 0xFF);
    }
    return bytes;
}

TEST(PngReaderTest, DecodesPngDataOnlyAndRefusesAPictureAbove8192ASideUnread) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;  // empty: decoded
    };
    // The header-only cases have no pixel data at all, yet the expected error names the size: the
    // size has to be checked before decoding starts. 548 x 5400000 pixels of 4 bytes would need
    // about 11.8 GB. The case cut to 23 bytes is one short of holding the full height, so it does
    // not count as PNG data.
    const Case cases[] = {
        {"the widest picture", PngOfSize(8192, 1), ""},
        {"one pixel too wide", PngOfSize(8193, 1), "a picture of 8193 x 1 pixels (at most 8192 a side)"},
        {"one pixel too tall", PngOfSize(1, 8193), "a picture of 1 x 8193 pixels (at most 8192 a side)"},
        {"a header claiming gigabytes", PngHeaderOnly(548, 5400000),
         "a picture of 548 x 5400000 pixels (at most 8192 a side)"},
        {"a header claiming no pixels", PngHeaderOnly(0, 1), "a picture of 0 x 1 pixels (at most 8192 a side)"},
        // Another format is not read, however small the picture it holds.
        {"a whole bitmap", TestInput("one_pixel.bmp"), "not PNG data"},
        {"a bitmap header claiming gigabytes", TestInput("tall_bitmap.png"), "not PNG data"},
        {"too short for a header", PngOfSize(1, 1).substr(0, 23), "not PNG data"},
        {"nothing", "", "no data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0, height = 0;
        std::vector<Color32> pixels;
        std::string error;
        const bool decoded = PngCodec::Decode(c.bytes, width, height, pixels, error);
        // Success and an empty error must go together, so a refusal without a reason fails here,
        // as does a success that leaves a message.
        EXPECT_EQ(decoded, std::string(c.error).empty());
        EXPECT_EQ(error, c.error);
        if (!decoded) {
            // A refused picture must leave no partly filled pixels for the caller to use.
            EXPECT_TRUE(pixels.empty());
        }
    }
}

class PictureReadersTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        testing::EngineFixture::SetUp();
        // Points the resource paths at the test's own temporary folder, so that Load finds just
        // what the test wrote there.
        Application::SetAssetsPath(root_.Root().string());
    }
    // Collects the logged errors in the order they came. The tests compare this whole list, so a
    // missing, repeated or additional error fails them too.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : logs.entries)
            if (e.type == LogType::Error) out.push_back(e.message);
        return out;
    }
    testsupport::TempFolder root_{"ps_picture_readers"};
};

TEST_F(PictureReadersTest, APictureFileThatIsNoPngIsOneErrorNamingTheFile) {
    // The name ends in .png but the bytes are a bitmap: the content decides, not the extension.
    root_.Write("Game/Tall.png", TestInput("tall_bitmap.png"));
    EXPECT_EQ(Resources::Load<Texture2D>("Game/Tall"), nullptr);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Texture2D: " + (root_ / "Game/Tall.png").string() + ": not PNG data"});
}

TEST_F(PictureReadersTest, AnAtlasSpriteOutsideTheLargestPictureIsLeftOutAndTheOthersLoad) {
    // Each entry but the first and last breaks one rule that costs it its place: 3e9 is too wide,
    // 8000 + 500 = 8500 passes 8192, -1 starts outside, a height of 0 is empty, and then the name
    // and the rectangle are missing. The bad values in Toad and Bat spoil one optional field, so
    // both are kept.
    root_.Write("Game/items.atlas.json", R"({"pixelsPerUnit": 32, "sprites": [
        {"name": "Toad", "rect": [0, 0, 32, 16], "pivot": [0, "left"]},
        {"name": "Wide", "rect": [0, 0, 3e9, 1]},
        {"name": "Past the edge", "rect": [8000, 0, 500, 1]},
        {"name": "Left of the picture", "rect": [-1, 0, 2, 2]},
        {"name": "Flat", "rect": [0, 0, 4, 0]},
        {"rect": [0, 0, 4, 4]},
        {"name": "NoRect"},
        {"name": "Bat", "rect": [32, 0, 8, 40], "pixelsPerUnit": -5}]})");
    auto* atlas = Resources::Load<SpriteAtlas>("Game/items");
    ASSERT_NE(atlas, nullptr);

    std::vector<std::string> names;
    for (const auto& e : atlas->Entries()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Toad", "Bat"}));
    // The bad pivot falls back to the centre, and below the refused -5 falls back to the atlas's
    // own 32.
    EXPECT_EQ(atlas->FindEntry("Toad")->pivot, Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(atlas->FindEntry("Bat")->pixels_per_unit, 32);
    // The stand-in picture holds what was kept.
    EXPECT_TRUE(atlas->GetTexture()->IsPlaceholder());
    // The size covers what the kept rectangles reach: Bat ends at x = 32 + 8 = 40 and y = 0 + 40 =
    // 40, beyond Toad's 32 x 16.
    EXPECT_EQ(atlas->GetTexture()->Width(), 40);
    EXPECT_EQ(atlas->GetTexture()->Height(), 40);

    const std::string file = (root_ / "Game/items.atlas.json").string();
    const std::string rule =
        "expected [x, y, width, height] inside 8192 x 8192 pixels, with a width and a height above 0";
    // The errors follow the order of the sprites in the document, one for each bad field. The
    // values are printed as parsed, so 3e9 shows up as the floating-point 3000000000.0.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            file + ": field 'sprites[0].pivot': expected two numbers, found [0,\"left\"]",
                            file + ": field 'sprites[1].rect': " + rule + ", found [0,0,3000000000.0,1]",
                            file + ": field 'sprites[2].rect': " + rule + ", found [8000,0,500,1]",
                            file + ": field 'sprites[3].rect': " + rule + ", found [-1,0,2,2]",
                            file + ": field 'sprites[4].rect': " + rule + ", found [0,0,4,0]",
                            file + ": field 'sprites[5].name': expected a text but it is missing",
                            file + ": field 'sprites[6].rect': " + rule + " but it is missing",
                            file + ": field 'sprites[7].pixelsPerUnit': expected a number above 0, found -5",
                        }));
}

TEST_F(PictureReadersTest, ASpriteDescriptionOfAnImpossibleSizeKeepsTheDefaultSize) {
    // One bad side spoils the whole size: the valid 40 is not kept, and the height becomes 100
    // along with the width. 1e10 does not fit a 32-bit int either, so the range must be checked
    // before any conversion.
    root_.Write("Game/Stand-in.sprite.json", R"({"size": [1e10, 40], "pixelsPerUnit": "many"})");
    Sprite* sprite = Resources::Load<Sprite>("Game/Stand-in");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 100);
    EXPECT_EQ(sprite->GetTexture()->Height(), 100);
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    const std::string file = (root_ / "Game/Stand-in.sprite.json").string();
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  file + ": field 'size': expected [width, height] of 1 to 8192 pixels, found [10000000000.0,40]",
                  file + ": field 'pixelsPerUnit': expected a number above 0, found \"many\""}));
}

}  // namespace
}  // namespace engine
