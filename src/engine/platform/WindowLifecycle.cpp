/*
 * Reduces window events to two remembered flags and returns a notice only for the flag that
 * changed. An empty optional means there is nothing to send.
 */
#include "engine/platform/WindowLifecycle.h"

namespace engine {

WindowLifecycle::Notices WindowLifecycle::Pause(bool paused) {
    Notices notices;
    if (paused == paused_) return notices;
    paused_ = paused;
    notices.paused = paused;
    return notices;
}

WindowLifecycle::Notices WindowLifecycle::On(Event event) {
    switch (event) {
        case Event::EnteredBackground:
        case Event::Minimized:
        case Event::Hidden: return Pause(true);
        case Event::EnteredForeground:
        case Event::Restored:
        case Event::Maximized:
        case Event::Shown: return Pause(false);
        case Event::FocusGained:
        case Event::FocusLost: {
            Notices notices;
            const bool focused = event == Event::FocusGained;
            // State and notice are set together; a second FocusGained in a row finds them equal
            // and returns an empty notice.
            if (focused != focused_) notices.focused = focused_ = focused;
            return notices;
        }
    }
    return {};
}

}  // namespace engine
