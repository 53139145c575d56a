#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneReferences.h"

namespace plyfold {

// One weather of the cycle: how often it is drawn, how long it lasts and the effect it shows.
struct WeatherSettings : public engine::AssetObject {
    // The first default weather of the list starts the cycle.
    bool isDefault = false;
    float weight = 0;
    // Seconds; each time the weather starts it lasts a random time between the two.
    float durationMin = 0;
    float durationMax = 0;
    // The effect object; none for a weather that shows nothing.
    engine::AssetRef<engine::ObjectTemplate> effectTemplate;
    // Factor on how fast the paper animals get bored while this weather lasts.
    float borednessRateMultiplier = 1;

    WeatherSettings() = default;

    template <class V>
    void Fields(V& v) {
        AssetObject::Fields(v);
        v.Field("isDefault", isDefault);
        v.Field("weight", weight);
        v.Field("durationMin", durationMin);
        v.Field("durationMax", durationMax);
        v.Field("effectTemplate", effectTemplate);
        v.Field("borednessRateMultiplier", borednessRateMultiplier);
    }
};

}  // namespace plyfold
