#pragma once

#include "animals/movers/DestinationMover.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace plyfold {

class WanderArea;

// A simple wanderer for scene objects that are not behaviour-driven animals: it picks points
// inside its area and walks there, pausing a little before each new choice.
class PlyfoldWanderMover : public DestinationMover {
public:
    float wanderRadius = 10;
    float pauseDurationMin = 1;
    float pauseDurationMax = 1.5f;
    engine::Ref<WanderArea> wanderArea;
    bool getDestinationStarted = false;

    template <class V>
    void Fields(V& v) {
        SceneObjectMover::Fields(v);
        v.Field("wanderRadius", wanderRadius);
        v.Field("pauseDurationMin", pauseDurationMin);
        v.Field("pauseDurationMax", pauseDurationMax);
    }

protected:
    void OnCreated() override;
    void GetDestination() override;

private:
    engine::Task<void> ChooseDestination();
};

}  // namespace plyfold
