#pragma once

#include "engine/render/ScriptableRendererFeature.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// Switches renderer features of the game's default pipeline on while the component is enabled
// and off when it is disabled; the features are the renderer's by name.
class EnableRenderFeature : public engine::Component {
public:
    std::vector<std::string> targerRenderFeatureNames;
    // The features found at the last enabling.
    std::vector<std::shared_ptr<engine::ScriptableRendererFeature>> targets;

    template <class V>
    void Fields(V& v) {
        v.Field("targerRenderFeatureNames", targerRenderFeatureNames);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace plyfold
