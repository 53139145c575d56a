/*
 * Passes the configured shadow distances to the object's light on creation, through a zero-filled
 * array and a copy bounded by the shorter length, so neither side is overrun.
 */
#include "world/LightSetup.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace plyfold {

void LightSetup::SetAllToDefault() { layerShadowCullDistances.assign(engine::Light::kLayerCount, defaultCullDistance); }

void LightSetup::OnCreated() {
    auto* light = gameObject()->GetComponent<engine::Light>();
    if (!light) return;
    engine::Light::LayerDistances distances{};
    std::copy_n(layerShadowCullDistances.begin(), std::min(layerShadowCullDistances.size(), distances.size()),
                distances.begin());
    light->set_layerShadowCullDistances(distances);
}

}  // namespace plyfold
