/*
 * Lays out marked-up text in stages: Parse turns the string into glyphs that each refer to a
 * style, Break cuts the glyphs into lines, Try adds the line heights, and Generate picks the size,
 * drops lines that do not fit and places the rest. Best fit repeats the first three stages for
 * each candidate size, because glyph widths and line breaks depend on it.
 */
#include "engine/ui/text_generator.h"

#include <cstdlib>

#include "engine/ui/font.h"

namespace engine {

namespace {

struct Style {
    float size;
    bool bold;
    bool italic;
    bool has_color;
    Color color;
    std::string tag;  // the markup that opened it
};

struct Glyph {
    std::string utf8;
    char32_t code;
    // An index into Parsed::styles, which stays valid when that vector grows during parsing; a
    // pointer would not.
    int style;
    float width;
};

struct Parsed {
    std::vector<Style> styles;
    std::vector<Glyph> glyphs;
};

bool KnownTag(const std::string& name) {
    return name == "b" || name == "i" || name == "size" || name == "color" || name == "material" || name == "quad";
}

// Reads "<name=value>" or "</name>" at `at`; false when it is not well-formed markup.
bool ReadTag(const std::string& text, size_t at, size_t& end, bool& closing, std::string& name, std::string& value) {
    end = text.find('>', at);
    if (end == std::string::npos) return false;
    std::string body = text.substr(at + 1, end - at - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body.erase(0, 1);
    size_t eq = body.find('=');
    name = body.substr(0, eq);
    value = eq == std::string::npos ? "" : body.substr(eq + 1);
    // Removes one pair of matching quotes. The length test keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!KnownTag(name)) return false;
    // What is refused from here on stays in the text as plain characters: a closing tag with a
    // value, size or color without one, and b or i with an equals sign.
    if (closing) return value.empty();
    if (name == "size" || name == "color") return !value.empty();
    return eq == std::string::npos || name == "material" || name == "quad";
}

void Parse(const std::string& text, const TextSettings& s, float base_size, const Font& font, Parsed& out) {
    out.styles.push_back({base_size, s.bold, s.italic, false, Color::White, ""});
    // Indexes of the open styles, innermost last. Entry 0 is the base style and is never popped,
    // so back() is valid throughout.
    std::vector<int> stack{0};
    for (size_t i = 0; i < text.size();) {
        if (s.rich_text && text[i] == '<') {
            size_t end;
            bool closing;
            std::string name, value;
            if (ReadTag(text, i, end, closing, name, value)) {
                if (closing) {
                    // Closes the innermost open tag of that name, and whatever opened after it.
                    for (size_t k = stack.size(); k-- > 1;)
                        if (out.styles[static_cast<size_t>(stack[k])].tag == name) {
                            // With b and then i open the stack is [0, 1, 2]; closing b matches at
                            // k = 1 and leaves [0], so i ends too. A closing tag without a partner
                            // changes no style but is still removed from the text.
                            stack.resize(k);
                            break;
                        }
                } else if (name != "material" && name != "quad") {
                    // Starts from a copy of the enclosing style, so nested tags add up.
                    Style st = out.styles[static_cast<size_t>(stack.back())];
                    st.tag = name;
                    if (name == "b") st.bold = true;
                    if (name == "i") st.italic = true;
                    if (name == "size") st.size = static_cast<float>(std::atof(value.c_str()));
                    if (name == "color") {
                        Color c;
                        // A colour that cannot be parsed leaves the inherited one, yet the style
                        // is still pushed so that the closing tag finds its partner.
                        if (TryParseHtmlString(value, c)) {
                            st.has_color = true;
                            st.color = c;
                        }
                    }
                    out.styles.push_back(st);
                    stack.push_back(static_cast<int>(out.styles.size() - 1));
                }
                i = end + 1;
                continue;
            }
        }
        size_t start = i;
        // Moves i past the character, so the bytes from start to i are its UTF-8 form.
        char32_t code = Font::NextCodePoint(text, i);
        if (code == '\r') continue;
        const Style& st = out.styles[static_cast<size_t>(stack.back())];
        float width = code == '\n' ? 0 : font.CharacterWidth(code, st.size, st.bold);
        out.glyphs.push_back({text.substr(start, i - start), code, stack.back(), width});
    }
}

struct LineSpan {
    size_t begin, end;  // glyphs [begin, end), without the break
    float width;
};

// Greedy breaking: at the last space that keeps the line inside the width, else before the glyph
// that overflows (a word longer than the line is cut).
std::vector<LineSpan> Break(const std::vector<Glyph>& g, bool wrap, float max_width) {
    std::vector<LineSpan> lines;
    if (g.empty()) return lines;
    size_t begin = 0;
    while (begin <= g.size()) {
        float width = 0;
        size_t i = begin;
        size_t last_space = std::string::npos;
        float width_at_space = 0;
        // A next beyond g.size() ends the outer loop. A final line break sets next to exactly
        // g.size(), which yields one more, empty line.
        size_t end = g.size(), next = g.size() + 1;
        for (; i < g.size(); ++i) {
            if (g[i].code == '\n') {
                end = i;
                next = i + 1;
                break;
            }
            // The test i > begin lets a line take at least one glyph; without it a box narrower
            // than a glyph would never advance.
            if (wrap && i > begin && width + g[i].width > max_width + 1e-3f) {
                if (g[i].code == ' ') {
                    end = i;
                    next = i + 1;
                } else if (last_space != std::string::npos) {
                    // With glyphs 1 wide and a limit of 4, "ab cd" overflows at d: the line ends
                    // at the space with width 2 and the next one starts at c. The space belongs to
                    // neither line.
                    end = last_space;
                    next = last_space + 1;
                    width = width_at_space;
                } else {
                    end = i;
                    next = i;
                }
                break;
            }
            if (g[i].code == ' ') {
                last_space = i;
                width_at_space = width;
            }
            width += g[i].width;
        }
        if (i >= g.size()) {
            end = g.size();
            next = g.size() + 1;
        }
        lines.push_back({begin, end, width});
        begin = next;
    }
    return lines;
}

struct Trial {
    Parsed parsed;
    std::vector<LineSpan> lines;
    std::vector<float> heights;
    float height = 0;
    float width = 0;
};

Trial Try(const std::string& text, const TextSettings& s, int size, const Font& font) {
    Trial t;
    Parse(text, s, static_cast<float>(size), font, t.parsed);
    t.lines = Break(t.parsed.glyphs, s.wrap, s.extents.x);
    for (const auto& line : t.lines) {
        // Starting at the base size gives an empty line its height and keeps smaller markup from
        // shrinking a line.
        float tallest = static_cast<float>(size);
        for (size_t i = line.begin; i < line.end; ++i)
            tallest = Mathf::Max(tallest, t.parsed.styles[static_cast<size_t>(t.parsed.glyphs[i].style)].size);
        float h = font.LineHeight(tallest) * s.line_spacing;
        t.heights.push_back(h);
        t.height += h;
        t.width = Mathf::Max(t.width, line.width);
    }
    return t;
}

bool Fits(const Trial& t, const TextSettings& s) {
    // The tolerance absorbs float rounding in the summed sizes.
    return t.height <= s.extents.y + 1e-3f && t.width <= s.extents.x + 1e-3f;
}

}  // namespace

std::string TextLine::PlainText() const {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

std::string TextLayout::PlainText() const {
    std::string out;
    // Wrapped lines are joined with a line break as well, so the result can differ from the source
    // text where a space was dropped.
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i].PlainText();
    return out;
}

TextLayout TextGenerator::Generate(const std::string& text, const TextSettings& s) {
    const Font* font = s.font ? s.font : Font::Default();
    // Used when neither the settings nor Font::Default supply a font; created once and kept for
    // the life of the program.
    static const Font* estimates = new Font("estimates");
    if (!font) font = estimates;

    int size = s.font_size;
    if (s.best_fit) {
        // The largest size that fits; the minimum when none does.
        int lo = Mathf::Min(s.min_size, s.max_size), hi = Mathf::Max(s.min_size, s.max_size);
        size = lo;
        // Binary search, which relies on smaller sizes fitting whenever a larger one does. For 10
        // to 13 with 12 the largest that fits: 11 fits, 12 fits, 13 fails, and size stays 12.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(Try(text, s, mid, *font), s)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    Trial t = Try(text, s, size, *font);

    TextLayout layout;
    layout.font_size = size;
    float top = 0;
    size_t shown = t.lines.size();
    if (s.truncate) {
        float h = 0;
        for (shown = 0; shown < t.lines.size() && h + t.heights[shown] <= s.extents.y + 1e-3f; ++shown) h += t.heights[shown];
        layout.truncated = shown < t.lines.size();
    }
    float block = 0;
    for (size_t i = 0; i < shown; ++i) block += t.heights[i];
    // A block of 40 in a box of 100 starts at 0, 30 or 60 for upper, middle or lower. Without
    // truncation a taller block can give a negative top and stick out above the box.
    top = (s.extents.y - block) * AnchorRowFraction(s.alignment);
    for (size_t li = 0; li < shown; ++li) {
        const LineSpan& span = t.lines[li];
        TextLine line;
        line.width = span.width;
        line.height = t.heights[li];
        line.x = (s.extents.x - span.width) * AnchorColumnFraction(s.alignment);
        line.y = top;
        top += line.height;
        for (size_t i = span.begin; i < span.end; ++i) {
            const Glyph& g = t.parsed.glyphs[i];
            const Style& st = t.parsed.styles[static_cast<size_t>(g.style)];
            // Compares the look and not the style index, so two neighbouring bold sections opened
            // by separate tags share one run.
            bool same = !line.runs.empty() && line.runs.back().size == st.size && line.runs.back().bold == st.bold &&
                        line.runs.back().italic == st.italic && line.runs.back().has_color == st.has_color &&
                        (!st.has_color || line.runs.back().color == st.color);
            if (!same) line.runs.push_back({"", st.size, st.bold, st.italic, st.has_color, st.color});
            line.runs.back().text += g.utf8;
        }
        layout.size.x = Mathf::Max(layout.size.x, span.width);
        layout.size.y += line.height;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

std::string TextGenerator::StripRichText(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t end;
        bool closing;
        std::string name, value;
        // Uses the same test as Parse, so both agree on what counts as markup; here a tag is
        // dropped without looking for its partner.
        if (text[i] == '<' && ReadTag(text, i, end, closing, name, value)) {
            i = end + 1;
            continue;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
