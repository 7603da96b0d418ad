/*
 * Holds the screen's facts in one static state that the getters read and the setters write. Only a
 * change of width or height is announced: SetResolution checks the request and passes it to
 * SetSize, which stores both numbers and then calls the listeners in the order they were added.
 * The other setters just store their value.
 */
#include "engine/platform/screen.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/debug.h"

namespace engine {

namespace {
// The initialisers here are also what Reset() goes back to, so a new field needs its default in
// this place.
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
    bool fullScreen = true;
    bool hasSafeArea = false;
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool toPortrait = false;
    bool toPortraitUpsideDown = false;
    bool toLandscapeLeft = true;
    bool toLandscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    // Ids count up from 1 and are not handed out again until Reset() restarts the count.
    int nextListener = 1;
};

// Built on the first call, so the state is ready even when another file's static initialiser asks
// for it.
ScreenState& State() {
    static ScreenState state;
    return state;
}

void RaiseResolutionChanged() {
    // By id, so listeners can add or remove listeners while they are called: one added now waits
    // for the next change, one removed now is not called.
    std::vector<int> ids;
    for (const auto& entry : State().listeners) ids.push_back(entry.first);
    for (int id : ids) {
        // Looked up afresh for each id, because the listener before may have changed the vector
        // and made older iterators invalid.
        const auto& current = State().listeners;
        auto it = std::find_if(current.begin(), current.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == current.end()) continue;
        std::function<void()> listener = it->second;  // a copy: the listener may remove itself
        try {
            listener();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("Screen: unknown exception in a resolution-changed listener");
        }
    }
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
bool Screen::FullScreen() { return State().fullScreen; }
void Screen::SetFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Debug::LogWarning("Screen: invalid resolution " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    // Stored before SetSize so that listeners already see the new mode. A change of mode alone,
    // with the same size, calls no listener.
    State().fullScreen = fullScreen;
    SetSize(width, height);
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    // Also ends recursion: a listener that sets the current size again returns here instead of
    // starting another round.
    if (width == s.width && height == s.height) return;
    s.width = width;
    s.height = height;
    // Comes after both assignments, so a listener reads the new width together with the new
    // height.
    RaiseResolutionChanged();
}

Rect Screen::SafeArea() {
    const ScreenState& s = State();
    // The fallback is computed from the current size and so follows every resize; a reported area
    // stays as given until it is replaced or reset.
    return s.hasSafeArea ? s.safeArea : Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
    State().hasSafeArea = true;
}

// The old rectangle stays stored but is ignored while the flag is false.
void Screen::ResetSafeArea() { State().hasSafeArea = false; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

ScreenOrientation Screen::Orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
bool Screen::AutorotateToPortrait() { return State().toPortrait; }
void Screen::SetAutorotateToPortrait(bool allowed) { State().toPortrait = allowed; }
bool Screen::AutorotateToPortraitUpsideDown() { return State().toPortraitUpsideDown; }
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) { State().toPortraitUpsideDown = allowed; }
bool Screen::AutorotateToLandscapeLeft() { return State().toLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool allowed) { State().toLandscapeLeft = allowed; }
bool Screen::AutorotateToLandscapeRight() { return State().toLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool allowed) { State().toLandscapeRight = allowed; }

int Screen::SleepTimeout() { return State().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

int Screen::AddResolutionChangedListener(std::function<void()> listener) {
    ScreenState& s = State();
    int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Screen::RemoveResolutionChangedListener(int id) {
    auto& listeners = State().listeners;
    // An id that is not in the list removes nothing.
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

// Ids start at 1 again afterwards, so an id from before the reset must not be used: it may now
// belong to a newer listener.
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
