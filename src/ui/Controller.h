#pragma once

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "ui/IController.h"

namespace plyfold {

// A component that ticks every frame while it is active. Initialize makes it inactive,
// StartView active; it stops ticking when disposed or destroyed.
class Controller : public engine::Component, public IController {
public:
    bool Active() const { return active_; }
    // Only a change acts.
    virtual void SetActive(bool value);

    void Initialize() override;
    void StartView() override;
    virtual void Dispose();

protected:
    // Once per frame while active; empty here.
    virtual void Tick() {}
    void Teardown() override;

private:
    engine::rx::Disposable disposable_;
    bool active_ = false;
};

}  // namespace plyfold
