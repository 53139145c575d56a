#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/render/Material.h"
#include "world/WeatherEffect.h"

namespace plyfold {

// Rain: rain drops on the ground, a darkened screen and darker overlays of the world HUD.
class Rain : public WeatherEffect {
public:
    engine::AssetRef<engine::Material> rainDropMaterial;
    float rainDropLerpDuration = 1;
    engine::AssetRef<engine::Material> darkenScreenMaterial;
    float darkenScreenLerpDuration = 1;

    template <class V>
    void Fields(V& v) {
        WeatherEffect::Fields(v);
        v.Field("rainDropMaterial", rainDropMaterial);
        v.Field("rainDropLerpDuration", rainDropLerpDuration);
        v.Field("darkenScreenMaterial", darkenScreenMaterial);
        v.Field("darkenScreenLerpDuration", darkenScreenLerpDuration);
    }

protected:
    void StartEffect() override;
};

}  // namespace plyfold
