/*
 * Feeds hand-built SDL events through `SdlInput::Feed` and checks what the input manager reports
 * after the next frame. Fed events are seen only once `Frame()` has run, so the tests alternate
 * the two. The window is half the screen's size in each direction, which makes a missing scale or
 * an unflipped y axis show up in the expected numbers.
 */
#include "InputFixture.h"

#include "engine/input/SdlInput.h"
#include "support/SdlEvents.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <limits>

using namespace engine;
using input_testing::InputTest;
using namespace testing_support;

namespace {

// A 540 x 960 window (SDL's window coordinates) on a 1080 x 1920 pixel screen.
constexpr int kWindowW = 540, kWindowH = 960;

// SDL_Event is a union, so it is zeroed before the key fields are set. Only the keycode is filled
// in; the scancode stays zero, so the mapping has to work from the keycode.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public InputTest {
protected:
    // The window size goes along because SDL gives mouse places in window coordinates, while
    // finger places are fractions from 0 to 1.
    void Feed(const SDL_Event& e) { SdlInput::Feed(input(), e, kWindowW, kWindowH); }
};

}  // namespace

TEST_F(SdlInputTest, TouchesAndTheMouseLandInScreenPixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        SDL_Event down;
        PointerKind kind;
        glm::vec2 expected;
    };
    // SDL's y grows downwards and the engine's upwards. The touch at (0.25, 0.75) gives x = 0.25 *
    // 1080 = 270 and y = (1 - 0.75) * 1920 = 480; the mouse at (10, 20) doubles to (20, 40) and
    // flips to (20, 1880).
    const Case cases[] = {
        {"a touch's normalised place", SdlFinger(SDL_FINGERDOWN, 0.25f, 0.75f), PointerKind::Touch, {270, 480}},
        {"the top left corner", SdlFinger(SDL_FINGERDOWN, 0, 0), PointerKind::Touch, {0, 1920}},
        {"the mouse in window coordinates", SdlButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), PointerKind::Mouse, {20, 1880}},
        {"the mouse at the bottom right", SdlButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 540, 960), PointerKind::Mouse, {1080, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Feed(c.down);
        Frame();
        ASSERT_EQ(input().pointers().size(), 1u);
        const Pointer& p = input().pointers()[0];
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.position, c.expected);
        // A mouse has no pressure of its own and reports full pressure; the touch keeps the value
        // its event carried.
        EXPECT_EQ(p.pressure, c.kind == PointerKind::Touch ? 0.5f : 1.0f);
        // Lift it again, by the same kind of event.
        SDL_Event up = c.down;
        // Only the type changes, so the lift carries the same finger or button and the same place
        // as the press.
        up.type = c.kind == PointerKind::Touch ? SDL_FINGERUP : SDL_MOUSEBUTTONUP;
        Feed(up);
        Frame();
        EXPECT_EQ(input().pointerCount(), 0);
        // The lifted pointer is still listed as ended in the frame before; this one drops it, so
        // the next case again finds exactly one pointer.
        Frame();
    }
}

TEST_F(SdlInputTest, FingersOfDifferentDevicesAndMotionsAreTrackedApart) {
    Feed(SdlFinger(SDL_FINGERDOWN, 0.1f, 0.1f, 1, 1));
    Feed(SdlFinger(SDL_FINGERDOWN, 0.9f, 0.9f, 1, 2));  // the same finger number on another device
    Frame();
    EXPECT_EQ(input().pointerCount(), 2);
    Feed(SdlFinger(SDL_FINGERMOTION, 0.2f, 0.1f, 1, 1, 0.8f));
    Frame();
    const Pointer* moved = input().FindPointer(0);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->phase, PointerPhase::Moved);
    // From 0.1 to 0.2 of the width is 0.1 * 1080 = 108 pixels. Had the two fingers been merged by
    // number, the delta would start from the other finger's place.
    EXPECT_FLOAT_EQ(moved->delta.x, 108);
    EXPECT_FLOAT_EQ(moved->pressure, 0.8f);
    EXPECT_EQ(input().FindPointer(1)->phase, PointerPhase::Stationary);
}

TEST_F(SdlInputTest, WhatSdlMadeUpFromTheOtherKindAndUnusableValuesAreDropped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Mouse events made from touches, touches made from the mouse, a touch at no place, a button
    // the game has no use for.
    Feed(SdlButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID));
    Feed(SdlMotion(30, 30, SDL_TOUCH_MOUSEID));
    Feed(SdlWheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID));
    Feed(SdlFinger(SDL_FINGERDOWN, 0.5f, 0.5f, 3, SDL_MOUSE_TOUCHID));
    Feed(SdlFinger(SDL_FINGERDOWN, nan, 0.5f, 4));
    Feed(SdlButton(SDL_MOUSEBUTTONDOWN, 9, 10, 10));
    Frame();
    EXPECT_TRUE(input().pointers().empty());
    // Had the motion made from a touch been accepted, the cursor would be at (60, 1860).
    EXPECT_EQ(input().mousePosition(), glm::vec2(0));

    // A finger whose lift comes without a place lifts where it was.
    Feed(SdlFinger(SDL_FINGERDOWN, 0.5f, 0.5f, 5, 1, nan));
    Frame();
    ASSERT_EQ(input().pointerCount(), 1);
    // The finger came down with NaN as its pressure, which is replaced by full pressure while the
    // touch itself is kept.
    EXPECT_EQ(input().pointers()[0].pressure, 1.0f);
    Feed(SdlFinger(SDL_FINGERUP, nan, nan, 5, 1));
    Frame();
    EXPECT_EQ(input().pointerCount(), 0);
    // The place of the press, 0.5 * 1080 and 0.5 * 1920, survives the lift's NaN coordinates.
    EXPECT_EQ(input().pointers()[0].position, glm::vec2(540, 960));
}

TEST_F(SdlInputTest, TheWheelPinchesAboutTheCursorAndFlippedWheelsAreTurnedBack) {
    input_testing::GestureRecorder world;
    Feed(SdlMotion(100, 200));
    Feed(SdlWheel(1));
    Frame();
    Feed(SdlWheel(1, SDL_MOUSEWHEEL_FLIPPED));
    Frame();
    ASSERT_EQ(world.steps.size(), 2u);
    // The cursor at window (100, 200) is (200, 1920 - 400) on the screen, and the pinch is centred
    // there.
    EXPECT_EQ(world.steps[0].position, glm::vec2(200, 1520));
    EXPECT_NEAR(world.steps[0].scale, 1.1f, 1e-6);
    // A flipped wheel reports the opposite sign, so its 1 counts as -1 and undoes the first notch.
    EXPECT_NEAR(world.steps[1].scale, 1 / 1.1f, 1e-6);
}

TEST_F(SdlInputTest, KeysMapToTheGamesKeysAndRepeatsAreNotPresses) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
        bool back;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Escape, true}, {SDLK_AC_BACK, Key::Back, true}, {SDLK_w, Key::W, false},
        {SDLK_7, Key::Digit7, false},     {SDLK_LSHIFT, Key::LeftShift, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Feed(KeyEvent(SDL_KEYDOWN, c.sdl));
        Frame();
        EXPECT_TRUE(input().KeyPressed(c.key));
        EXPECT_EQ(input().backKeyPressed(), c.back);
        // The last argument marks a key repeat: the key stays held, but neither the press nor the
        // back query answers again.
        Feed(KeyEvent(SDL_KEYDOWN, c.sdl, 1));
        Frame();
        EXPECT_TRUE(input().KeyHeld(c.key));
        EXPECT_FALSE(input().KeyPressed(c.key));
        EXPECT_FALSE(input().backKeyPressed());
        Feed(KeyEvent(SDL_KEYUP, c.sdl));
        Frame();
        EXPECT_TRUE(input().KeyReleased(c.key));
        EXPECT_FALSE(input().KeyHeld(c.key));
    }
}

TEST_F(SdlInputTest, ComposedTextAndEditingKeysReachTheFramesInputStringInOrder) {
    SDL_Event text;
    SDL_zero(text);
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "r\xC3\xA9");
    Feed(text);
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_RETURN));
    Frame();
    // The accented letter is two bytes of UTF-8 and passes through whole; backspace adds "\b" and
    // return adds "\n", after the text because they were fed after it.
    EXPECT_EQ(input().inputString(), "r\xC3\xA9\b\n");
    Frame();
    EXPECT_EQ(input().inputString(), "") << "each frame's text is its own";
    InputManager::SetEnabled(false);
    Feed(text);
    Frame();
    EXPECT_EQ(input().inputString(), "") << "nothing is typed while input is off";
    InputManager::SetEnabled(true);
}
