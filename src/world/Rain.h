#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "world/WeatherEffect.h"

#include <vector>

namespace plyfold {

// Rain: rain drops on the ground, a darkened screen and darker overlays of the world HUD.
class Rain : public WeatherEffect {
public:
    engine::AssetRef<engine::Material> rainDropMaterial;
    float rainDropLerpDuration = 1;
    engine::AssetRef<engine::Material> darkenScreenMaterial;
    float darkenScreenLerpDuration = 1;
    // The full-screen overlays of the world HUD that rain darkens.
    std::vector<engine::Ref<engine::Image>> overlays;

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
