/*
 * Renders texts to textures and keeps them for reuse, along with the fonts they need. Get looks a
 * text up and renders it on a miss, taking the font from Font, and stamps the entry with the
 * current frame. EndFrame moves the frame count on and frees entries whose stamp is too old, so it
 * should run once per frame, after drawing.
 */
#include "engine/sdl/label_cache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/debug.h"

namespace engine::sdl {

LabelCache::LabelCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttf_ok_ = TTF_Init() == 0;
    if (!ttf_ok_) Debug::LogError(std::string("Drawing: no text rendering (") + TTF_GetError() + ")");
}

// Fonts must be closed before TTF_Quit, and the renderer must still exist because the textures
// belong to it.
LabelCache::~LabelCache() {
    for (auto& [key, e] : labels_)
        if (e.label.texture) SDL_DestroyTexture(e.label.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttf_ok_) TTF_Quit();
}

TTF_Font* LabelCache::Font(const std::string& font_path, int size, int style) {
    if (!ttf_ok_) return nullptr;
    const std::string& path = font_path.empty() ? std::string(kDefaultFontPath) : font_path;
    // The clamped size goes into the key, so 600 and 512 share one font.
    size = std::clamp(size, 1, 512);
    FontKey key{path, size, style};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A file that failed once is not tried again at any other size or style.
    TTF_Font* font = unreadable_.count(path) ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!font && !unreadable_[path]) {
        unreadable_[path] = true;
        Debug::LogError("Drawing: cannot open the font " + path + " (" + TTF_GetError() + ")");
    }
    if (font) {
        int ttf_style = ((style & kBold) ? TTF_STYLE_BOLD : 0) | ((style & kItalic) ? TTF_STYLE_ITALIC : 0);
        TTF_SetFontStyle(font, ttf_style);
    }
    // Failures are stored too, so the next request returns null without touching the file.
    fonts_[key] = font;
    return font;
}

LabelCache::Label LabelCache::Get(const std::string& text, int size, int style, const std::string& font_path) {
    if (text.empty()) return {};
    LabelKey key{text, font_path, size, style};
    auto it = labels_.find(key);
    if (it == labels_.end()) {
        Label label;
        if (TTF_Font* font = Font(font_path, size, style)) {
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                label.width = surface->w;
                label.height = surface->h;
                SDL_FreeSurface(surface);
                if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
            }
        }
        // A failed rendering is kept as an empty label, so it is not repeated on every frame it is
        // asked for.
        it = labels_.emplace(key, Entry{label, frame_}).first;
    }
    it->second.last_used = frame_;
    return it->second.label;
}

void LabelCache::EndFrame(int idle_frames) {
    ++frame_;
    for (auto it = labels_.begin(); it != labels_.end();) {
        // With the default of 120, a label goes at the 121st call after its last use. A texture
        // taken from Get is therefore good for the current frame only, unless it is asked for
        // again.
        if (frame_ - it->second.last_used <= idle_frames) {
            ++it;
            continue;
        }
        if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
        it = labels_.erase(it);
    }
}

}  // namespace engine::sdl
