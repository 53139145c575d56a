#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <glm/vec3.hpp>

namespace plyfold {

// Flies the world camera rig to a position and/or tweens its zoom, over a duration or, with
// speedBased and move, at a speed in world units per second (the zoom then takes as long).
// The subclasses choose the target through GetTargetPos and GetTargetZoom.
//
// The flight belongs to the rig once started: without WaitTweenFinish the step answers at once
// and the camera still arrives. With WaitTweenFinish the step waits for the landing; a cancelled
// tutorial, or the step's end, stops the camera where it is.
class CameraControlStep : public SkipByUnlockConditionStep {
public:
    bool move = true;
    glm::vec3 targetPos{0.0f};
    bool zoom = false;
    float targetZoom = 0.0f;
    float durationOrSpeed = 1.0f;
    bool speedBased = false;
    bool WaitTweenFinish = false;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    virtual float GetTargetZoom() { return targetZoom; }
    virtual glm::vec3 GetTargetPos() { return targetPos; }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("move", move);
        v.Field("targetPos", targetPos);
        v.Field("zoom", zoom);
        v.Field("targetZoom", targetZoom);
        v.Field("durationOrSpeed", durationOrSpeed);
        v.Field("speedBased", speedBased);
        v.Field("WaitTweenFinish", WaitTweenFinish);
    }
};

}  // namespace plyfold
