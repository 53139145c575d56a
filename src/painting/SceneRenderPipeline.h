#pragma once

#include "engine/render/RenderPipelineAsset.h"
#include "engine/scene/Component.h"

#include <memory>

namespace plyfold {

// Makes a scene draw with its own render pipeline asset: the asset becomes the current one when
// the component is enabled, and again whenever it is replaced while enabled.
class SceneRenderPipeline : public engine::Component {
public:
    const std::shared_ptr<engine::RenderPipelineAsset>& renderPipelineAsset() const { return renderPipelineAsset_; }
    void set_renderPipelineAsset(std::shared_ptr<engine::RenderPipelineAsset> asset);

    template <class V>
    void Fields(V&) {}

protected:
    void OnEnabled() override;

private:
    std::shared_ptr<engine::RenderPipelineAsset> renderPipelineAsset_;
};

}  // namespace plyfold
