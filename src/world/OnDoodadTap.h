#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "world/IDoodadComponent.h"

#include <vector>

namespace plyfold {

class IDoodadOnTapEffect;

// Where a doodad's tap lands: runs the tap effects of its object one after another, in their order
// on the object, once per spawn. Taps during decoration are ignored.
class OnDoodadTap : public engine::Component, public IDoodadComponent {
public:
    std::vector<IDoodadOnTapEffect*> doodadEffects;
    // The effects already ran for this spawn.
    bool played = false;

    // Clears `played`, so the new spawn reacts to one tap again.
    void Setup() override { played = false; }
    void OnTapped();

    template <class V>
    void Fields(V&) {}

protected:
    void Start() override;
    void Teardown() override;

private:
    engine::Task<void> RunEffects();

    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace plyfold
