/*
 * Feeds hand-made SDL events to an EventTranslator and checks what the engine makes of them.
 * Results come out by three roads: pointers and keys are read from Input after
 * Input::ProcessEvents has run, focus and pausing show in Application and in a listening
 * behaviour, and requests such as quitting are returned by Translate itself. One test goes the
 * other way, turning script events into SDL events and back, and the last checks the key map
 * alone.
 */
#include "engine/sdl/event_translator.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/sdl/key_map.h"
#include "support/render_fixture.h"

namespace engine::sdl {
namespace {

// Records the application events it is sent.
class AppEvents : public Behaviour {
public:
    void OnApplicationFocus(bool focused) override { log += focused ? "focus " : "blur "; }
    void OnApplicationPause(bool paused) override { log += paused ? "pause " : "resume "; }
    // One word and a space for each event, so comparing a single string checks the order of events
    // and that none came twice.
    std::string log;
};

// A 200 × 100 point window drawn at twice the density: 400 × 200 pixels.
class EventTranslatorTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Both sizes are needed: SDL gives the mouse in whole window points and fingers as
        // fractions of the window, while Input works in pixels.
        t.SetSizes(200, 100, 400, 200);
    }

    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // The held pointer ids as bits, whatever order the touches are listed in: ids 0 and 1 give
    // 0b11. A touch that is listed but no longer held adds nothing.
    static int Ids() {
        int mask = 0;
        for (const Touch& touch : Input::Touches())
            if (touch.held) mask |= 1 << touch.fingerId;
        return mask;
    }

    EventTranslator t;
};

TEST_F(EventTranslatorTest, TheLeftButtonIsTheFirstTouchAtScreenPixelsFromTheBottom) {
    // The expected place is the middle of the point in pixels: 50.5 × 2 = 101 across, and 25.5 × 2
    // = 51 down from the top, which is 200 - 51 = 149 up from the bottom.
    t.Translate(Button(SDL_MOUSEBUTTONDOWN, 50, 25));
    Input::ProcessEvents();
    ASSERT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    // Point (50, 25) from the top covers pixels 100..101 across and 150..151 up from the bottom.
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(101, 149));
    t.Translate(Button(SDL_MOUSEBUTTONUP, 60, 25));
    Input::ProcessEvents();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(EventTranslatorTest, OtherButtonsAndMouseEventsMadeFromTouchesAreDropped) {
    t.Translate(Button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    // SDL can make mouse events from touches and touches from mouse events, marked by these two
    // ids. If they were let through, one press would count as two pointers.
    t.Translate(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    t.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    Input::ProcessEvents();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(EventTranslatorTest, FingersTakeTheLowestFreePointerIds) {
    t.Translate(Finger(SDL_FINGERDOWN, 41, 0.25f, 0.25f));
    t.Translate(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    Input::ProcessEvents();
    EXPECT_EQ(Ids(), 0b11);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 150)) << "normalised from the top, to pixels from the bottom";
    t.Translate(Finger(SDL_FINGERUP, 41, 0.25f, 0.25f));
    Input::ProcessEvents();
    t.Translate(Button(SDL_MOUSEBUTTONDOWN, 5, 5));  // the mouse is pointer 0, now free
    t.Translate(Finger(SDL_FINGERDOWN, 43, 0.75f, 0.75f));
    Input::ProcessEvents();
    EXPECT_EQ(Ids(), 0b111) << "the mouse holds 0, so the new finger gets 2";
    // Finger 42 must still be pointer 1 after the others came and went. 0.1 × 400 = 40 across, and
    // 200 - 0.1 × 200 = 180 up.
    t.Translate(Finger(SDL_FINGERMOTION, 42, 0.1f, 0.1f));
    Input::ProcessEvents();
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == 1) {
            EXPECT_EQ(touch.position, Vector2(40, 180));
        }
    }
}

TEST_F(EventTranslatorTest, KeysArriveOnceWithEscapeAsBackAndF11AsFullScreen) {
    t.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    t.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // held: repeats are not new presses
    t.Translate(Key(SDL_KEYDOWN, SDLK_q));
    Input::ProcessEvents();
    EXPECT_TRUE(Input::GetKeyDown(kBackKey));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    t.Translate(Key(SDL_KEYUP, SDLK_ESCAPE));
    Input::ProcessEvents();
    EXPECT_TRUE(Input::GetKeyUp(kBackKey));
    EXPECT_FALSE(Input::GetKey(kBackKey));
    // Full screen is asked for through the return value, so the caller has to act on it; no
    // ProcessEvents is needed.
    EXPECT_EQ(t.Translate(Key(SDL_KEYDOWN, SDLK_F11)), EventTranslator::Request::ToggleFullScreen);
}

TEST_F(EventTranslatorTest, FocusAndMinimisingBecomeApplicationEventsOnce) {
    auto* events = MakeObject("Listener")->AddComponent<AppEvents>();
    Frames(1);
    t.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Application::IsFocused());
    t.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    t.Translate(Window(SDL_WINDOWEVENT_MINIMIZED));
    t.Translate(Window(SDL_WINDOWEVENT_SHOWN));
    t.Translate(Window(SDL_WINDOWEVENT_RESTORED));  // already resumed
    t.Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Application::IsFocused());
    // Six window events leave four words: the second loss of focus adds nothing, and SHOWN has
    // already resumed the application when RESTORED arrives.
    EXPECT_EQ(events->log, "blur pause resume focus ");
}

TEST_F(EventTranslatorTest, ClosingTheWindowAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(t.Translate(quit), EventTranslator::Request::Quit);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(t.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), EventTranslator::Request::Resized);
}

// A script's event becomes the SDL event a person would cause, and that comes back as the same
// input: the path the desktop test's scripted clicks take.
TEST_F(EventTranslatorTest, ScriptEventsGoThroughSdlAndComeBackAtTheSamePlace) {
    const InputEvent script[] = {
        {InputEventType::PointerMove, 0, {121, 57}, KeyCode::None},
        {InputEventType::PointerDown, 0, {121, 57}, KeyCode::None},
        {InputEventType::PointerDown, 3, {300, 20}, KeyCode::None},
        {InputEventType::KeyDown, 0, {}, KeyCode::Escape},
    };
    // Script positions are pixels from the bottom, but a mouse event holds whole points of two
    // pixels, so the way back may shift pointer 0 a little: 121 / 2 = 60.5 becomes point 60 or 61,
    // hence the tolerance of 1.5. Pointer 3 has to come back exactly, and is the second touch
    // listed, not the one with id 1.
    for (const InputEvent& e : script) {
        SDL_Event sdl;
        ASSERT_TRUE(t.ToSdl(e, sdl));
        t.Translate(sdl);
    }
    Input::ProcessEvents();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_NEAR(Input::MousePosition().x, 121, 1.5f);
    EXPECT_NEAR(Input::MousePosition().y, 57, 1.5f);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(300, 20));
    EXPECT_TRUE(Input::GetKeyDown(kBackKey));
    SDL_Event none;
    // A key code with no SDL key makes ToSdl return false, so its result must be checked before
    // the event is used.
    EXPECT_FALSE(t.ToSdl({InputEventType::KeyDown, 0, {}, KeyCode::Mouse1}, none));
}

TEST(KeyMapTest, KeysTheGamePollsMapBothWays) {
    const std::pair<SDL_Keycode, KeyCode> pairs[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_F12, KeyCode::F12},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
    };
    for (auto [sdl, key] : pairs) {
        EXPECT_EQ(KeyFromSdl(sdl), key) << SDL_GetKeyName(sdl);
        EXPECT_EQ(KeyToSdl(key), sdl) << KeyCodeName(key);
    }
    // These hold one way only, because several SDL keys may share an engine key: keypad Enter
    // becomes Return, but Return goes back to SDLK_RETURN. Keys without a partner become None or
    // SDLK_UNKNOWN.
    EXPECT_EQ(KeyFromSdl(SDLK_AC_BACK), kBackKey);
    EXPECT_EQ(KeyFromSdl(SDLK_KP_ENTER), KeyCode::Return);
    EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
    EXPECT_EQ(KeyToSdl(KeyCode::None), SDLK_UNKNOWN);
}

}  // namespace
}  // namespace engine::sdl
