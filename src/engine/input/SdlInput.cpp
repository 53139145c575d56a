/*
 * Translates one SDL event at a time into calls on the input manager and keeps no state between
 * events. The short Feed finds the size of the event's window and hands over to the long one,
 * which switches on the event type. Positions are converted to bottom-left screen pixels on the
 * way, by one route for touches and another for the mouse, while buttons and keys go through
 * lookup functions whose "no match" answer drops the event.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/InputManager.h"
#include "engine/input/Key.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

struct Mapping {
    float sx = 1, sy = 1;
    float height = 0;
    // Scaling comes before the flip because the height is in screen pixels. With a 400x300 window
    // on an 800x600 screen, the mouse at (100, 50) becomes (200, 600 - 100) = (200, 500).
    glm::vec2 operator()(float x, float y) const { return {x * sx, height - y * sy}; }
};

Mapping WindowToScreen(int windowWidth, int windowHeight) {
    Mapping m;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A size of 0 or less gives a factor of 1, which also avoids dividing by zero.
    m.sx = windowWidth > 0 ? w / static_cast<float>(windowWidth) : 1.0f;
    m.sy = windowHeight > 0 ? h / static_cast<float>(windowHeight) : 1.0f;
    m.height = h;
    return m;
}

// Touches arrive as fractions of the width and height, so no window size is needed: on a screen
// 600 high, ny = 0.25 gives y = 450.
glm::vec2 TouchToScreen(float nx, float ny) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {nx * w, (1.0f - ny) * h};
}

// Several touch devices may number their fingers alike.
std::int64_t FingerKey(SDL_TouchID device, SDL_FingerID finger) {
    // The multiplier is odd, so under 64-bit wrap-around different devices give different
    // products, and the same finger number on two devices gets two keys. The arithmetic is
    // unsigned because signed overflow would be undefined.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(finger) ^
                                     (static_cast<std::uint64_t>(device) * 0x9E3779B97F4A7C15ull));
}

// Empty for a button without a counterpart; MouseButton has no "none" value, and 0 is already
// Left.
std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_X1: return MouseButton::Back;
        case SDL_BUTTON_X2: return MouseButton::Forward;
        default: return std::nullopt;
    }
}

Key KeyOf(SDL_Keycode code) {
    // Relies on A to Z being consecutive and in order in Key, as they are in SDL's codes: SDLK_c
    // is 2 past SDLK_a, and Key::A + 2 is Key::C. The digits below need the same, starting from 0.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// 0 stands for "no window" and is returned for events that have no window position to map, such as
// touches and keys.
Uint32 WindowIdOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: return e.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e.button.windowID;
        case SDL_MOUSEWHEEL: return e.wheel.windowID;
        default: return 0;
    }
}

}  // namespace

void SdlInput::Feed(InputManager& input, const SDL_Event& event) {
    // Both stay 0 when the event names no window or its window is no longer found, and the mapping
    // then scales by 1.
    int w = 0, h = 0;
    if (Uint32 id = WindowIdOf(event))
        if (SDL_Window* window = SDL_GetWindowFromID(id)) SDL_GetWindowSize(window, &w, &h);
    Feed(input, event, w, h);
}

void SdlInput::Feed(InputManager& input, const SDL_Event& e, int windowWidth, int windowHeight) {
    const Mapping toScreen = WindowToScreen(windowWidth, windowHeight);
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touch made up from the mouse is marked in its touch id, a mouse event made up from
            // a touch in `which`, so each case tests its own field.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            std::int64_t finger = FingerKey(e.tfinger.touchId, e.tfinger.fingerId);
            glm::vec2 p = TouchToScreen(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN)
                input.TouchDown(finger, p, e.tfinger.pressure);
            else if (e.type == SDL_FINGERMOTION)
                input.TouchMove(finger, p, e.tfinger.pressure);
            else
                input.TouchUp(finger, p);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            input.MouseMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            auto button = ButtonOf(e.button.button);
            if (!button) return;
            glm::vec2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.MouseDown(*button, p);
            else
                input.MouseUp(*button, p);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            float notches = e.wheel.preciseY;
            // A flipped wheel reports its values with the opposite sign; negating them, 1.5 to
            // -1.5, gives one meaning to both settings. Fractions of a notch are kept.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            input.MouseWheel(notches);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyOf(e.key.keysym.sym);
            if (key == Key::None) return;
            // Releases always pass, but a press passes only when it is not an auto-repeat, so
            // holding a key does not produce a stream of KeyDown calls.
            if (e.type == SDL_KEYUP)
                input.KeyUp(key);
            else if (!e.key.repeat)
                input.KeyDown(key);
            return;
        }
        // The text sits in a buffer inside the event itself and lasts no longer than the event.
        case SDL_TEXTINPUT: input.TextInput(e.text.text); return;
        default: return;
    }
}

}  // namespace engine
