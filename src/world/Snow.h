/*
 * Declares the snow weather, whose two material fades are set by the serialized fields below.
 */
#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/render/Material.h"
#include "world/WeatherEffect.h"

namespace plyfold {

// Snow: a snow cover rising over the ground and a whitened screen.
class Snow : public WeatherEffect {
public:
    engine::AssetRef<engine::Material> snowCoverMaterial;
    // Times the fade-in only: FixedUnloadDuration is not overridden here, so the fade-back takes
    // the base's 5 seconds.
    float snowCoverDuration = 5;
    engine::AssetRef<engine::Material> snowWhitenMaterial;
    float snowWhitenDuration = 5;

    template <class V>
    void Fields(V& v) {
        WeatherEffect::Fields(v);
        v.Field("snowCoverMaterial", snowCoverMaterial);
        v.Field("snowCoverDuration", snowCoverDuration);
        v.Field("snowWhitenMaterial", snowWhitenMaterial);
        v.Field("snowWhitenDuration", snowWhitenDuration);
    }

protected:
    void StartEffect() override;
};

}  // namespace plyfold
