#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Component.h"

#include <vector>

namespace plyfold {

// Gives the light on its object per-layer shadow cull distances, so small props stop throwing
// shadows long before the islands do.
class LightSetup : public engine::Component {
public:
    float defaultCullDistance = 100;
    // One entry per render layer; 0 leaves the layer to the pipeline's shadow distance. Content
    // with fewer entries leaves the rest at 0, entries past the last layer are not used.
    std::vector<float> layerShadowCullDistances = std::vector<float>(engine::Light::kLayerCount, 0.0f);

    template <class V>
    void Fields(V& v) {
        v.Field("defaultCullDistance", defaultCullDistance);
        v.Field("layerShadowCullDistances", layerShadowCullDistances);
    }

    // Every layer at `defaultCullDistance`; for authoring, never called while the game runs.
    void SetAllToDefault();

protected:
    void OnCreated() override;
};

}  // namespace plyfold
