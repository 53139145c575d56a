#pragma once

#include <optional>

namespace engine {

// Turns the window's and the system's events into the application notices the engine sends:
// pause when the game goes to the background (a phone's background event, the window minimised or
// hidden) and resume when it comes back (restored, shown again), each only on a change, so a
// hidden window that is then minimised pauses once; focus when the window gains or loses the
// keyboard focus.
class WindowLifecycle {
public:
    enum class Event {
        EnteredBackground,  // a phone's app goes to the background
        EnteredForeground,
        Minimized,
        Hidden,
        Restored,  // from minimised or maximised
        Maximized,
        Shown,
        FocusGained,
        FocusLost,
    };
    struct Notices {
        std::optional<bool> paused;
        std::optional<bool> focused;
    };

    Notices On(Event event);
    bool paused() const { return paused_; }

private:
    Notices Pause(bool paused);

    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace engine
