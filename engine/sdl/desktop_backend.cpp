/*
 * Joins the window, sound, input and frame painter to the engine's frame loop. Open makes the
 * window and painter, Install hooks drawing, capture and URL opening into the engine, and Close
 * undoes both. In a frame, PumpEvents settles the window's size and feeds input, the loop's hook
 * calls DrawFrame, and Present writes waiting captures and shows the picture. The flag drawn_ ties
 * the last two together, and the reported_ values tell a change asked by the game from one made by
 * the window.
 */
#include "engine/sdl/desktop_backend.h"

#include <SDL2/SDL.h>

#include "engine/core/debug.h"
#include "engine/core/loop.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "engine/render/draw_capture.h"
#include "engine/render/texture2d.h"
#include "engine/sdl/frame_painter.h"

namespace engine::sdl {

// Defaulted here, where FramePainter is a complete type, which the unique_ptr member needs; the
// header just declares it.
DesktopBackend::DesktopBackend() = default;

DesktopBackend::~DesktopBackend() { Close(); }

bool DesktopBackend::Open(const WindowSettings& settings, std::string& error) {
    if (!window_.Open(settings, error)) return false;
    frame_ = std::make_unique<FramePainter>(window_.Renderer());
    return true;
}

void DesktopBackend::Install() {
    if (installed_ || !window_.IsOpen()) return;
    installed_ = true;
    // Here, not in Open: the game's log is up by now, so "sound is off" reaches it.
    audio_.Open();
    SyncSize();
    draw_hook_ = Loop::AddHook(FrameStep::Window, "desktop", [this] { DrawFrame(); });
    ScreenCapture::SetHandler([this](const std::string& path, int super_size) { return Capture(path, super_size); });
    Application::SetUrlOpener([this](const std::string& url) { launcher_.Open(url); });
}

// The order matters: callbacks that hold this go first, then the painter, which uses the window's
// renderer, then the window. was_open is read before the window closes, so a second call, as from
// the destructor, skips SDL_Quit.
void DesktopBackend::Close() {
    if (installed_) {
        Loop::RemoveHook(draw_hook_);
        ScreenCapture::SetHandler(
            [](const std::string& path, int super_size) { return DrawCapture::CaptureToFile(path, super_size); });
        Application::SetUrlOpener(nullptr);
        installed_ = false;
    }
    audio_.Close();
    frame_.reset();
    bool was_open = window_.IsOpen();
    window_.Close();
    pending_.clear();
    // SDL's own helpers (the desktop bus, the display driver) live until SDL itself ends.
    if (was_open) SDL_Quit();
}

void DesktopBackend::SyncSize() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    window_.WindowSize(ww, wh);
    window_.PixelSize(pw, ph);
    // Without a usable pixel size the last reported one stays in force.
    if (pw <= 0 || ph <= 0) return;
    translator_.SetSizes(ww, wh, pw, ph);
    reported_full_screen_ = window_.FullScreen();
    Screen::SetFullScreen(reported_full_screen_);
    reported_width_ = pw;
    reported_height_ = ph;
    Screen::SetSize(pw, ph);
}

void DesktopBackend::ApplyScreenRequests() {
    if (Screen::FullScreen() != reported_full_screen_) window_.SetFullScreen(Screen::FullScreen());
    if (Screen::Width() != reported_width_ || Screen::Height() != reported_height_)
        window_.Resize(Screen::Width(), Screen::Height());
}

bool DesktopBackend::PumpEvents() {
    if (!window_.IsOpen()) return false;
    // Must come before SyncSize, which overwrites the Screen values with the window's and would
    // lose the game's request.
    ApplyScreenRequests();
    SyncSize();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (translator_.Translate(event)) {
            // The queue is still drained after a quit request.
            case EventTranslator::Request::Quit: open = false; break;
            case EventTranslator::Request::ToggleFullScreen:
                window_.SetFullScreen(!window_.FullScreen());
                SyncSize();
                break;
            case EventTranslator::Request::Resized: SyncSize(); break;
            case EventTranslator::Request::None: break;
        }
    }
    audio_.SetPaused(translator_.Minimized());
    return open;
}

float DesktopBackend::FrameSeconds() { return clock_.Tick(Application::TargetFrameRate()); }

void DesktopBackend::DrawFrame() {
    if (!frame_) return;
    int w = 0, h = 0;
    window_.PixelSize(w, h);
    frame_->Draw(w, h);
    drawn_ = true;
}

void DesktopBackend::Present() {
    if (!window_.IsOpen()) return;
    if (!pending_.empty()) {
        if (!drawn_) DrawFrame();
        std::vector<PendingCapture> captures;
        // Emptying the queue before writing means a capture is tried once, even if it fails;
        // Capture has already returned true for it.
        captures.swap(pending_);
        for (const auto& c : captures) WriteCapture(c);
    }
    window_.Present();
    drawn_ = false;
    frame_->EndFrame();
    launcher_.Reap();
    clock_.WaitForNextFrame(Application::TargetFrameRate());
}

void DesktopBackend::Inject(const InputEvent& event) {
    SDL_Event e;
    if (!window_.IsOpen() || !translator_.ToSdl(event, e)) return;
    Uint32 id = window_.Id();
    // SDL keeps the window id in a separate struct for each event kind; what is not a key or mouse
    // event is taken as touch.
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: e.key.windowID = id; break;
        case SDL_MOUSEMOTION: e.motion.windowID = id; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: e.button.windowID = id; break;
        default: e.tfinger.windowID = id; break;
    }
    if (SDL_PushEvent(&e) < 0)
        Debug::LogWarning(std::string("Desktop: an input event was lost (") + SDL_GetError() + ")");
}

bool DesktopBackend::Capture(const std::string& path, int super_size) {
    if (!frame_) return false;
    PendingCapture capture{path, super_size < 1 ? 1 : super_size};
    // Mid-frame the picture may be incomplete, so the request waits for Present, and true means
    // queued, not saved.
    if (Loop::InFrame()) {
        pending_.push_back(capture);
        return true;
    }
    if (!drawn_) DrawFrame();
    return WriteCapture(capture);
}

bool DesktopBackend::WriteCapture(const PendingCapture& capture) {
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    if (!frame_->GetPainter().ReadPixels(rgba, w, h)) {
        Debug::LogError(std::string("ScreenCapture: cannot read the window (") + SDL_GetError() + ")");
        return false;
    }
    // Rows come from the top; textures keep them from the bottom. A larger size repeats pixels.
    const int s = capture.super_size;
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(s * s));
    const size_t out_width = static_cast<size_t>(w) * static_cast<size_t>(s);
    for (int y = 0; y < h * s; ++y) {
        // With h = 2 and s = 2, output rows 0 and 1 read source row 1, the bottom one, and rows 2
        // and 3 read row 0.
        const unsigned char* row = &rgba[static_cast<size_t>(h - 1 - y / s) * static_cast<size_t>(w) * 4];
        for (size_t x = 0; x < out_width; ++x) {
            const unsigned char* p = row + (x / static_cast<size_t>(s)) * 4;
            // The window has no transparency: what shows is opaque.
            pixels[static_cast<size_t>(y) * out_width + x] = Color32(p[0], p[1], p[2], 255);
        }
    }
    Texture2D picture(w * s, h * s);
    picture.SetPixels32(pixels);
    bool ok = picture.SavePNGFile(capture.path);
    if (!ok) Debug::LogError("ScreenCapture: cannot write " + capture.path);
    return ok;
}

}  // namespace engine::sdl
