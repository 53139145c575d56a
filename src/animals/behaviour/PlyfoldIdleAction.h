#pragma once

#include "animals/behaviour/PlyfoldStateAction.h"
#include "engine/core/OrderedMap.h"

#include <functional>
#include <string>

namespace plyfold {

// Idle: the animal plays its idle clips in a loop while boredness grows, once a second, until it
// is bored.
class PlyfoldIdleAction : public PlyfoldStateAction {
public:
    engine::OrderedMap<std::string, float> animWeight;  // clip name to weight; empty: uniform over anims

    // The boredness factor of the current weather (1 without one). The world's weather sets it;
    // until then boredness grows at the settings' rate.
    static std::function<float()> borednessRateMultiplier;

    template <class V>
    void Fields(V& v) {
        PlyfoldStateAction::Fields(v);
        v.Field("animWeight", animWeight);
    }

    float borednessEndurance() const;
    float borednessRate() const;

    void Init() override;
    void OnEnter() override;
    std::string GetRandomAnim() override;
    void UpdateSecond();
    std::string GetRandomAnimWeighted();

private:
    engine::Task<void> IdleLoop(engine::CancellationToken stay);
};

}  // namespace plyfold
