#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "painting/PlyfoldRenderData.h"

#include <memory>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace plyfold {

// Puts the record's shading variant into "_AlbedoTex" of the paper materials of a model. The
// materials carry the variants themselves, variant n in "_OcclusionTexRef" + (n + 1).
class PlyfoldOcclusionTexSetup : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    std::shared_ptr<PlyfoldRenderData> renderData;

    void SetupOcclusionTex();
    // The variant's texture on the material; none when the property is empty or missing.
    static std::shared_ptr<engine::Texture> GetOcclusionTex(const engine::Material& mat, int occIndex);
};

}  // namespace plyfold
