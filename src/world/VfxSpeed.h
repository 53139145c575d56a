#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Runs the particle effect on its object faster or slower than authored: the play rate is
// applied every frame, so an effect taken again from the pool (or re-read from its definition)
// keeps the rate the scene gave it.
class VfxSpeed : public engine::Component {
public:
    float playRate = 1;

    template <class V>
    void Fields(V& v) {
        v.Field("playRate", playRate);
    }

    // Before the particle systems step, so a new rate counts from the frame it is set.
    int ExecutionOrder() const override { return -100; }

protected:
    void Update() override;
};

}  // namespace plyfold
