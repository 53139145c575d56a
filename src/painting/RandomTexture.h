#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/render/Renderer.h"
#include "painting/TextureAssetJson.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace plyfold {

// Content component: at its start, gives the target renderer's own material one of its textures,
// chosen at random.
class RandomTexture : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    engine::Ref<engine::Renderer> target;

    template <class V>
    void Fields(V& v) {
        v.Field("textures", textures);
        v.Field("target", target);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
