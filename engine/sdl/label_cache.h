#pragma once
// Text drawn with SDL2_ttf: one texture per text, size and style, rendered white so a draw tints
// it to any colour. Fonts are opened once per file and size; labels not drawn for a while are
// freed at the end of a frame.
#include <SDL2/SDL_render.h>

#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace engine::sdl {

// The desktop's own typeface (placeholders, and texts whose font has no file).
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelCache {
public:
    enum Style { kPlain = 0, kBold = 1, kItalic = 2 };

    struct Label {
        SDL_Texture* texture = nullptr;  // null for an empty text or a font that cannot be read
        int width = 0;
        int height = 0;
    };

    explicit LabelCache(SDL_Renderer* renderer);
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;
    ~LabelCache();

    // Sizes are pixels; an empty path is the default font.
    Label Get(const std::string& text, int size, int style = kPlain, const std::string& font_path = {});
    // Null (logged once per file) when the font cannot be opened.
    _TTF_Font* Font(const std::string& font_path, int size, int style = kPlain);
    void EndFrame(int idle_frames = 120);
    size_t Size() const { return labels_.size(); }

private:
    using FontKey = std::tuple<std::string, int, int>;
    using LabelKey = std::tuple<std::string, std::string, int, int>;
    struct Entry {
        Label label;
        long last_used = 0;
    };

    SDL_Renderer* renderer_;
    bool ttf_ok_ = false;
    std::map<FontKey, _TTF_Font*> fonts_;
    std::map<std::string, bool> unreadable_;
    std::map<LabelKey, Entry> labels_;
    long frame_ = 0;
};

}  // namespace engine::sdl
