#pragma once

#include "engine/render/RenderAssetJson.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace plyfold {

// Content component: at its start, switches one shader pass of a material (by default the shared
// material of the renderer on its object).
class SetShaderPassEnabled : public engine::Component {
public:
    std::string passName;
    bool passEnabled = true;
    std::shared_ptr<engine::Material> material;

    template <class V>
    void Fields(V& v) {
        v.Field("passName", passName);
        v.Field("passEnabled", passEnabled);
        v.Field("material", material);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
