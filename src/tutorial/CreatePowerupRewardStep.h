#pragma once

#include "tutorial/RecordedStep.h"

#include <string>

namespace plyfold {

// Puts the pickup of the power-up `powerupRewardId` into the world and flies the camera to it
// (move and/or zoom, over a duration or at a speed), waiting for the landing and for the pickup's
// record. With saveEntityToTemp the pickup is handed over to later steps under its power-up id.
class CreatePowerupRewardStep : public RecordedStep {
public:
    std::string powerupRewardId;
    bool saveEntityToTemp = false;
    bool move = true;
    float durationOrSpeed = 1.0f;
    bool speedBased = false;
    bool zoom = false;
    bool zoomToDefault = false;
    float targetZoom = 0.0f;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        RecordedStep::Fields(v);
        v.Field("powerupRewardId", powerupRewardId);
        v.Field("saveEntityToTemp", saveEntityToTemp);
        v.Field("move", move);
        v.Field("durationOrSpeed", durationOrSpeed);
        v.Field("speedBased", speedBased);
        v.Field("zoom", zoom);
        v.Field("zoomToDefault", zoomToDefault);
        v.Field("targetZoom", targetZoom);
    }
};

}  // namespace plyfold
