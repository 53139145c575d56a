#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

namespace plyfold {

// Plays the opening camera flight of the first map area (HUD hidden, the camera on the area's
// flight path), or with `stop` the flight's end, which brings the camera and the HUD back. While
// it plays the background follows the camera's far plane. A tutorial cancelled during the flight
// gets the camera, its gestures and the HUD back at once.
class PlyfoldOpeningStep : public SkipByUnlockConditionStep {
public:
    bool stop = false;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("stop", stop);
    }
};

}  // namespace plyfold
