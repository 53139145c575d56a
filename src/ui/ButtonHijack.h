#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace engine {
class Button;
}

namespace plyfold {

// Takes a button's click handlers out while it lives and puts them back when it ends (a tutorial
// swallows the player's next tap on a button, so that the button's own action does not run for
// it). Handlers that other code adds to the button meanwhile are kept and run as usual, before
// and after the handlers come back; a handler removed meanwhile stays removed.
class ButtonHijack {
public:
    explicit ButtonHijack(engine::Button* button);
    ~ButtonHijack() { Release(); }
    ButtonHijack(const ButtonHijack&) = delete;
    ButtonHijack& operator=(const ButtonHijack&) = delete;

    // Puts the handlers back; again does nothing, and so does a button that is gone.
    void Release();
    bool active() const { return active_; }

    // Waits for the button's next click with its own handlers out; the handlers are back however
    // the wait ends (the click, the token cancelled, the button destroyed and the token cancelled).
    static engine::Task<void> SwallowNextClick(engine::Button* button, engine::CancellationToken token);

private:
    engine::Ref<engine::Button> button_;
    std::vector<engine::Event<>::Token> muted_;
    bool active_ = false;
};

}  // namespace plyfold
