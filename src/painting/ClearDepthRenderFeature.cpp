/*
 * Builds a pass that only asks for a depth clear, and enqueues it at the configured event.
 */
#include "painting/ClearDepthRenderFeature.h"

#include "engine/render/ScriptableRenderer.h"

namespace plyfold {

ClearDepthRenderFeature::ClearDepthPass::ClearDepthPass(engine::RenderPassEvent event) {
    renderPassEvent = event;
    set_profilingName("ClearDepth");
    // Only the depth flag is set, so the black given here is not written to the colour target.
    ConfigureClear(engine::ClearFlag::Depth, engine::Color{0, 0, 0, 1});
}

void ClearDepthRenderFeature::Create() { pass_ = std::make_unique<ClearDepthPass>(settings.Event); }

void ClearDepthRenderFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) {
    (void)data;
    // Built once and reused; a changed Event needs another Create.
    if (!pass_) Create();
    renderer.EnqueuePass(pass_.get());
}

}  // namespace plyfold
