/*
 * Hands the component's pipeline asset to the engine's global graphics settings; an asset set
 * while the component is disabled is only stored, and applies from the next OnEnabled.
 */
#include "painting/SceneRenderPipeline.h"

namespace plyfold {

void SceneRenderPipeline::set_renderPipelineAsset(std::shared_ptr<engine::RenderPipelineAsset> asset) {
    renderPipelineAsset_ = std::move(asset);
    if (isActiveAndEnabled()) engine::GraphicsSettings::SetCurrentRenderPipeline(renderPipelineAsset_);
}

void SceneRenderPipeline::OnEnabled() { engine::GraphicsSettings::SetCurrentRenderPipeline(renderPipelineAsset_); }

}  // namespace plyfold
