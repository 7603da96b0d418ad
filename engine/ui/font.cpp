/*
 * Loads TrueType files and measures text from them. GetBuiltin finds or creates a cached font;
 * Load reads the file into a Face, whose Parse locates the tables, and copies the vertical metrics
 * to the font. LineWidth decodes UTF-8 one code point at a time and adds up widths, each found by
 * mapping character to glyph to advance and scaling from font units. Without a loaded face, widths
 * and heights are fixed fractions of the size.
 */
#include "engine/ui/font.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/debug.h"
#include "engine/data/resources.h"

namespace engine {

namespace {

constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

struct Builtin {
    const char* name;
    const char* regular;
    const char* bold;
};
// The engine's built-in names and the shipped files that stand for them.
constexpr Builtin kBuiltins[] = {
    {"Arial.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"LegacyRuntime.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
};

// TrueType numbers are big-endian: bytes 0x01 0x02 give 258. A read past the end yields 0, which
// the callers treat as an absent table or missing glyph.
std::uint16_t U16(const std::vector<unsigned char>& d, size_t at) {
    return at + 2 <= d.size() ? static_cast<std::uint16_t>(d[at] << 8 | d[at + 1]) : 0;
}
// Same bits read as signed, needed for values such as the descender: 0xFF00 becomes -256.
std::int16_t I16(const std::vector<unsigned char>& d, size_t at) { return static_cast<std::int16_t>(U16(d, at)); }
std::uint32_t U32(const std::vector<unsigned char>& d, size_t at) {
    return at + 4 <= d.size() ? (std::uint32_t(U16(d, at)) << 16 | U16(d, at + 2)) : 0;
}

// Owns the fonts by requested name. The map is never destroyed and entries are not removed, so the
// pointers GetBuiltin returns stay valid.
std::map<std::string, std::unique_ptr<Font>>& Cache() {
    static auto* cache = new std::map<std::string, std::unique_ptr<Font>>();
    return *cache;
}

}  // namespace

// The parts of a TrueType file that measuring needs: the character map and the advance widths.
struct Font::Face {
    std::vector<unsigned char> data;
    size_t cmap = 0;  // the chosen subtable
    int cmap_format = 0;
    size_t hmtx = 0;
    int h_metrics = 0;
    int units_per_em = 0;
    int ascender = 0, descender = 0, line_gap = 0;
    // Advances in font units by character, filled by the const Advance; hence mutable. There is no
    // lock, so concurrent measuring with one face is not supported.
    mutable std::unordered_map<char32_t, int> advances;

    bool Parse() {
        if (data.size() < 12) return false;
        int tables = U16(data, 4);
        size_t head = 0, hhea = 0, cmap_table = 0;
        for (int i = 0; i < tables; ++i) {
            // Table records of 16 bytes follow a 12-byte header, so record 2 starts at 44.
            size_t rec = 12 + static_cast<size_t>(i) * 16;
            std::string tag(reinterpret_cast<const char*>(&data[rec]), 4);
            size_t offset = U32(data, rec + 8);
            if (tag == "head") head = offset;
            else if (tag == "hhea") hhea = offset;
            else if (tag == "hmtx") hmtx = offset;
            else if (tag == "cmap") cmap_table = offset;
        }
        // Offset 0 is the file header, so it can stand for "table not found".
        if (!head || !hhea || !hmtx || !cmap_table) return false;
        units_per_em = U16(data, head + 18);
        ascender = I16(data, hhea + 4);
        descender = I16(data, hhea + 6);
        line_gap = I16(data, hhea + 8);
        h_metrics = U16(data, hhea + 34);
        // Prefer the full Unicode map (format 12), else the basic plane (format 4).
        int subtables = U16(data, cmap_table + 2);
        for (int i = 0; i < subtables; ++i) {
            size_t rec = cmap_table + 4 + static_cast<size_t>(i) * 8;
            int platform = U16(data, rec), encoding = U16(data, rec + 2);
            size_t offset = cmap_table + U32(data, rec + 4);
            int format = U16(data, offset);
            bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
            if (!unicode || (format != 4 && format != 12)) continue;
            // Format 12 replaces an earlier choice; format 4 is taken only while nothing is
            // chosen. The order of the subtables therefore does not matter between the two
            // formats.
            if (format == 12 || cmap_format == 0) {
                cmap = offset;
                cmap_format = format;
            }
        }
        return units_per_em > 0 && h_metrics > 0 && cmap_format != 0;
    }

    // Maps a character to its glyph index; 0 is the font's missing-character glyph, which still
    // has a width.
    int Glyph(char32_t c) const {
        if (cmap_format == 12) {
            std::uint32_t groups = U32(data, cmap + 12);
            size_t lo = 0, hi = groups;
            // Binary search over sorted, inclusive ranges. With a range 0x41 to 0x5A starting at
            // glyph 36, 'C' (0x43) gives 36 + 2 = 38.
            while (lo < hi) {
                size_t mid = (lo + hi) / 2;
                size_t g = cmap + 16 + mid * 12;
                std::uint32_t start = U32(data, g), end = U32(data, g + 4);
                if (c < start) hi = mid;
                else if (c > end) lo = mid + 1;
                else return static_cast<int>(U32(data, g + 8) + (c - start));
            }
            return 0;
        }
        if (c > 0xFFFF) return 0;
        // The file stores twice the segment count. The four parallel arrays have two bytes per
        // segment, with two padding bytes after the ends.
        int segments = U16(data, cmap + 6) / 2;
        size_t ends = cmap + 14;
        size_t starts = ends + static_cast<size_t>(segments) * 2 + 2;
        size_t deltas = starts + static_cast<size_t>(segments) * 2;
        size_t ranges = deltas + static_cast<size_t>(segments) * 2;
        for (int s = 0; s < segments; ++s) {
            // Segments ascend by end, so the first end not below the character is the only
            // candidate; if its start lies above, the character falls in a gap.
            if (c > U16(data, ends + static_cast<size_t>(s) * 2)) continue;
            std::uint16_t start = U16(data, starts + static_cast<size_t>(s) * 2);
            if (c < start) return 0;
            std::uint16_t delta = U16(data, deltas + static_cast<size_t>(s) * 2);
            size_t range_at = ranges + static_cast<size_t>(s) * 2;
            std::uint16_t range = U16(data, range_at);
            // The sum wraps at 16 bits, which is how negative deltas work: 65 + 65507 = 65572,
            // which becomes 36.
            if (range == 0) return static_cast<std::uint16_t>(c + delta);
            // The range offset counts in bytes from its own position in the file, not from the
            // start of the table.
            std::uint16_t glyph = U16(data, range_at + range + (c - start) * 2);
            return glyph ? static_cast<std::uint16_t>(glyph + delta) : 0;
        }
        return 0;
    }

    int Advance(char32_t c) const {
        if (auto it = advances.find(c); it != advances.end()) return it->second;
        int glyph = Glyph(c);
        // Glyphs past the last full metric share its advance: with 100 metrics, glyph 150 uses
        // entry 99. Each entry takes four bytes, the advance being the first two.
        int index = glyph < h_metrics ? glyph : h_metrics - 1;
        int advance = U16(data, hmtx + static_cast<size_t>(index) * 4);
        advances.emplace(c, advance);
        return advance;
    }
};

Font::Font(std::string name) { name_ = std::move(name); }
Font::~Font() = default;

bool Font::Load(const std::string& path) {
    auto read = [](const std::string& file) -> std::unique_ptr<Face> {
        std::ifstream in(file, std::ios::binary);
        if (!in) return nullptr;
        auto face = std::make_unique<Face>();
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!face->Parse()) return nullptr;
        return face;
    };
    regular_ = read(path);
    // The metrics are copied only after a successful parse, so on a new font HasMetrics stays
    // false when loading fails.
    if (!regular_) return false;
    path_ = path;
    units_per_em_ = regular_->units_per_em;
    ascender_ = regular_->ascender;
    descender_ = regular_->descender;
    line_gap_ = regular_->line_gap;
    return true;
}

Font* Font::GetBuiltin(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    auto font = std::make_unique<Font>(name);
    bool known = false;
    for (const auto& b : kBuiltins) {
        if (name != b.name) continue;
        known = true;
        if (font->Load(std::string(kDejaVuDir) + b.regular)) {
            // A temporary font loads the bold file just to hand over its face. If that fails,
            // bold_ stays null and bold text is measured with the regular face.
            auto bold = std::make_unique<Font>(name);
            if (bold->Load(std::string(kDejaVuDir) + b.bold)) font->bold_ = std::move(bold->regular_);
        } else {
            Debug::LogWarning("Font '" + name + "': " + kDejaVuDir + b.regular + " is missing; text sizes are estimated");
        }
    }
    if (!known) {
        std::string file = Resources::FullPath("Fonts/" + name);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec) || !font->Load(file)) {
            Debug::LogError("Font '" + name + "' not found");
            // Failed names are not cached, so the next request looks for the file and logs again.
            // A built-in name with a missing file is cached and keeps using estimates.
            return nullptr;
        }
    }
    return cache.emplace(name, std::move(font)).first->second.get();
}

Font* Font::Default() { return GetBuiltin(kDefaultName); }

// The caller must pass an index inside the text; at least one byte is consumed per call, so loops
// over a string end.
char32_t Font::NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i++);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) > s.size()) return 0xFFFD;
    // Keeps the payload bits of the lead byte. For E2 82 AC, two bytes follow: 2, then 0x82, then
    // 0x20AC, the euro sign.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        unsigned char cont = byte(i);
        // The offending byte is not consumed, so the next call reads it as a possible start of a
        // character.
        if ((cont & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (cont & 0x3F);
        ++i;
    }
    return c;
}

float Font::CharacterWidth(char32_t c, float size, bool bold) const {
    const Face* face = bold && bold_ ? bold_.get() : regular_.get();
    if (!face) return size * (bold ? 0.65f : 0.6f);
    // An advance of 1024 in a font of 2048 units per em is 10 wide at size 20.
    return static_cast<float>(face->Advance(c)) * size / static_cast<float>(face->units_per_em);
}

float Font::LineWidth(std::string_view text, float size, bool bold) const {
    float width = 0;
    for (size_t i = 0; i < text.size();) width += CharacterWidth(NextCodePoint(text, i), size, bold);
    return width;
}

float Font::LineHeight(float size) const {
    if (!HasMetrics()) return size * 1.164f;
    // A descender below the baseline is negative, so subtracting adds it: (800 + 200 + 50) * 20 /
    // 1000 = 21.
    return static_cast<float>(ascender_ - descender_ + line_gap_) * size / static_cast<float>(units_per_em_);
}

float Font::Ascent(float size) const {
    if (!HasMetrics()) return size * 0.928f;
    return static_cast<float>(ascender_) * size / static_cast<float>(units_per_em_);
}

}  // namespace engine
