#pragma once

union SDL_Event;

namespace engine {

class InputManager;

// Turns the platform's SDL events into the input layer's raw input: touches (SDL's normalised
// coordinates), the mouse and its wheel (window coordinates, mapped onto the screen's pixel size),
// keys (Escape and the phone's back button are the back key) and composed text. Screen coordinates have their
// origin at the bottom left, SDL's at the top left. Events SDL made up from the other kind (mouse
// events from touches, touches from the mouse) are dropped so that nothing arrives twice; other
// events are ignored.
class SdlInput {
public:
    // The window's size is looked up from the event's window.
    static void Feed(InputManager& input, const SDL_Event& event);
    // With the window's size in SDL's window coordinates (0 or less: the screen's size).
    static void Feed(InputManager& input, const SDL_Event& event, int windowWidth, int windowHeight);
};

}  // namespace engine
