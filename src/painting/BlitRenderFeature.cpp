/*
 * Runs a material over the camera's colour image by way of a single reusable pass. Create builds
 * the pass from the settings, and AddRenderPasses hands it the current source and destination and
 * enqueues it. Execute then records the blits, and FrameCleanup gives back the temporary texture
 * that the camera-target route needs.
 */
#include "painting/BlitRenderFeature.h"

#include "engine/core/Log.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace plyfold {

BlitRenderFeature::BlitPass::BlitPass(engine::RenderPassEvent event, std::shared_ptr<engine::Material> material,
                                      int passIndex, const std::string& tag)
    : blitMaterial(std::move(material)), blitShaderPassIndex(passIndex), m_ProfilerTag(tag) {
    renderPassEvent = event;
    set_profilingName(tag);
    temporaryColorTexture_.Init(kTemporaryColorTexture);
}

void BlitRenderFeature::BlitPass::Setup(const engine::RenderTargetIdentifier& source,
                                        const engine::RenderTargetHandle& destination) {
    source_ = source;
    destination_ = destination;
}

// A blit should not read and write the same texture, so the camera-target route draws through the
// material into a temporary and then copies that back plainly. A named destination differs from
// the source and takes one blit.
void BlitRenderFeature::BlitPass::Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) {
    engine::CommandBuffer& cmd = engine::CommandBufferPool::Get(m_ProfilerTag);
    engine::RenderTextureDescriptor desc = data.cameraTargetDescriptor;
    // The temporary textures hold colour only, so no depth buffer is allocated for them.
    desc.depthBufferBits = 0;
    engine::Material* material = blitMaterial.get();
    if (destination_.IsCameraTarget()) {
        cmd.GetTemporaryRT(temporaryColorTexture_.id(), desc, filterMode);
        cmd.Blit(source_, temporaryColorTexture_.Identifier(), material, blitShaderPassIndex);
        cmd.Blit(temporaryColorTexture_.Identifier(), source_);
    } else {
        // The named texture is made for this camera unless an earlier pass made it.
        if (!context.Resolve(destination_.Identifier())) cmd.GetTemporaryRT(destination_.id(), desc, filterMode);
        cmd.Blit(source_, destination_.Identifier(), material, blitShaderPassIndex);
    }
    // The buffer goes back to the pool only after its commands have been handed to the context.
    context.ExecuteCommandBuffer(cmd);
    engine::CommandBufferPool::Release(cmd);
}

// Mirrors the camera-target branch of Execute. A named texture is left alone, as an earlier pass
// may have made it.
void BlitRenderFeature::BlitPass::FrameCleanup(engine::CommandBuffer& buffer) {
    if (destination_.IsCameraTarget()) buffer.ReleaseTemporaryRT(temporaryColorTexture_.id());
}

void BlitRenderFeature::Create() {
    engine::Material* material = settings.blitMaterial.get();
    // Without a material the pass never runs; the range only keeps the index sane.
    int last = material && material->shader() ? material->shader()->passCount() - 1 : 1;
    // With three shader passes last is 2, so a setting of 5 becomes 2 and -4 becomes -1. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp requires.
    int passIndex = std::clamp(static_cast<int>(settings.blitMaterialPassIndex), -1, std::max(last, -1));
    blitPass_ = std::make_unique<BlitPass>(settings.Event, settings.blitMaterial.asset, passIndex, name());
    m_RenderTextureHandle.Init(settings.textureId);
}

void BlitRenderFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) {
    (void)data;
    engine::RenderTargetIdentifier source = renderer.cameraColorTarget();
    // Bound by reference, so a handle that Create initialises further down is already filled in
    // when Setup receives it.
    const engine::RenderTargetHandle& dest =
        settings.destination == Target::Color ? engine::RenderTargetHandle::CameraTarget : m_RenderTextureHandle;
    if (!settings.blitMaterial.asset) {
        engine::Log::Warning("Missing Blit Material. " + TypeName() +
                             " blit pass will not execute. Check for missing reference in the assigned renderer.");
        return;
    }
    // Event, material and pass index are fixed when the pass is built; a later change to them
    // needs another Create. The choice of destination is read afresh on each call.
    if (!blitPass_) Create();
    blitPass_->Setup(source, dest);
    renderer.EnqueuePass(blitPass_.get());
}

}  // namespace plyfold
