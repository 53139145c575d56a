#pragma once

// SDL events built by hand as a window would deliver them: touches in SDL's normalised
// coordinates, the mouse and its wheel in window coordinates from the top left. Users link SDL.
#include <SDL.h>

namespace testing_support {

inline SDL_Event SdlFinger(Uint32 type, float x, float y, SDL_FingerID finger = 7, SDL_TouchID device = 1,
                           float pressure = 0.5f) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = pressure;
    return e;
}

inline SDL_Event SdlButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event SdlMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event SdlWheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

}  // namespace testing_support
