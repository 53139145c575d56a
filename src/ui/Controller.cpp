/*
 * Ties a per-frame subscription to the active flag, so that Tick runs while the flag is set.
 */
#include "ui/Controller.h"

#include "engine/rx/FrameStreams.h"
#include "engine/scene/Ref.h"

namespace plyfold {

void Controller::SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    if (value) {
        engine::Ref<Controller> self(this);
        disposable_ = engine::rx::EveryUpdate().Subscribe([self](std::int64_t) {
            if (self) self->Tick();
        });
    } else {
        disposable_.Dispose();
    }
}

void Controller::Initialize() { SetActive(false); }

void Controller::StartView() { SetActive(true); }

void Controller::Dispose() {
    // Does not go through SetActive, so an override of that is not called; clearing the flag lets
    // a later StartView subscribe again.
    disposable_.Dispose();
    active_ = false;
}

void Controller::Teardown() { Dispose(); }

}  // namespace plyfold
