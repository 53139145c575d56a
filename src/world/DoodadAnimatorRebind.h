#pragma once

#include "engine/scene/Component.h"
#include "world/IDoodadComponent.h"

namespace engine {
class Animator;
}

namespace plyfold {

// A reused doodad starts its animation from the default state again: the animator keeps its
// state while pooled, and every spawn after the first rebinds it.
class DoodadAnimatorRebind : public engine::Component, public IDoodadComponent {
public:
    engine::Animator* animator = nullptr;
    bool first = true;

    void Setup() override;

    template <class V>
    void Fields(V&) {}

protected:
    void OnCreated() override;
};

}  // namespace plyfold
