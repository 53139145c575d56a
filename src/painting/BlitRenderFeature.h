/*
 * Splits a full-screen blit into settings, a pass that is kept between frames, and the feature
 * that owns both. Create must have run before the pass exists, and Setup must come before each
 * enqueue because it supplies the source and destination that Execute uses.
 */
#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/core/EnumInfo.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPassEvent.h"
#include "engine/render/RenderTargetHandle.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

// A full-screen pass through a material over what the camera has drawn so far: back into the
// camera's colour target (through a temporary copy) or into a texture named by the settings.
class BlitRenderFeature : public engine::ScriptableRendererFeature {
public:
    // Color selects the camera target and with it the route through the temporary copy; Texture
    // selects the texture named by textureId.
    enum class Target : int { Color = 0, Texture = 1 };

    struct BlitSettings {
        engine::RenderPassEvent Event = engine::RenderPassEvent::AfterRenderingOpaques;
        // While this is empty the feature logs a warning and enqueues nothing.
        engine::AssetRef<engine::Material> blitMaterial;
        // Create clamps this to the passes the material's shader has.
        int32_t blitMaterialPassIndex = 0;  // -1: every pass
        Target destination = Target::Color;
        // Used only when destination is Texture. Create turns it into a handle, so a new name
        // takes effect at the next Create.
        std::string textureId = "_BlitPassTexture";

        template <class V>
        void Fields(V& v) {
            v.Field("Event", Event);
            v.Field("blitMaterial", blitMaterial);
            v.Field("blitMaterialPassIndex", blitMaterialPassIndex);
            v.Field("destination", destination);
            v.Field("textureId", textureId);
        }
    };

    // Keeps its material by shared ownership, so the material outlives a change of the feature's
    // settings for as long as this pass still uses it.
    class BlitPass : public engine::ScriptableRenderPass {
    public:
        static constexpr const char* kTemporaryColorTexture = "_TemporaryColorTexture";

        BlitPass(engine::RenderPassEvent event, std::shared_ptr<engine::Material> material, int passIndex,
                 const std::string& tag);

        std::shared_ptr<engine::Material> blitMaterial;
        int blitShaderPassIndex = 0;
        // Applies to the textures this pass allocates, not to one that an earlier pass has already
        // made.
        engine::FilterMode filterMode = engine::FilterMode::Point;
        // Names both the pass's profiling entry and the command buffer taken from the pool.
        std::string m_ProfilerTag;

        void Setup(const engine::RenderTargetIdentifier& source, const engine::RenderTargetHandle& destination);
        void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) override;
        void FrameCleanup(engine::CommandBuffer& buffer) override;

        const engine::RenderTargetIdentifier& source() const { return source_; }
        const engine::RenderTargetHandle& destination() const { return destination_; }

    private:
        engine::RenderTargetIdentifier source_;
        engine::RenderTargetHandle destination_;
        engine::RenderTargetHandle temporaryColorTexture_;
    };

    BlitSettings settings;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    // Follows the same condition as AddRenderPasses: with no material there is no blit, so no
    // colour texture is asked for.
    bool NeedsCameraColorTexture() const override { return settings.blitMaterial.asset != nullptr; }
    std::string TypeName() const override { return "BlitRenderFeature"; }

    // Null until Create has run; a further Create replaces the pass, so the pointer should not be
    // kept.
    BlitPass* blitPass() const { return blitPass_.get(); }
    const engine::RenderTargetHandle& renderTextureHandle() const { return m_RenderTextureHandle; }

    template <class V>
    void Fields(V& v) {
        v.Field("settings", settings);
    }

private:
    engine::RenderTargetHandle m_RenderTextureHandle;
    // The renderer is given a raw pointer to this pass, so the feature must outlive the frame it
    // was enqueued for.
    std::unique_ptr<BlitPass> blitPass_;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::BlitRenderFeature::Target, Color, Texture)
