#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPassEvent.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRendererFeature.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}  // namespace engine

namespace plyfold {

// The rim around an icon: before the camera's opaque geometry, every mesh the camera sees (a
// skinned one as posed now) is drawn through the outline material shifted a few pixels into each
// of eight directions, so that the model, drawn over it, keeps a band of the outline colour
// around its silhouette. The painter gives the material the model's picture and the alpha-test
// flag before each icon.
class OutlineRenderFeature : public engine::ScriptableRendererFeature {
public:
    // Bits of the render mode flags; alpha testing cuts the band where the model's picture is
    // transparent (cut-out paper).
    enum RenderModeFlag : int32_t { AlphaTest = 4 };

    struct OutlineSettings {
        engine::RenderPassEvent Event = engine::RenderPassEvent::BeforeRenderingOpaques;
        engine::AssetRef<engine::Material> outlineMaterial;
        // Layers outlined, further narrowed by the camera's own mask.
        int32_t layerMask = -1;
        int32_t renderModeFlags = 0;

        template <class V>
        void Fields(V& v) {
            v.Field("Event", Event);
            v.Field("outlineMaterial", outlineMaterial);
            v.Field("layerMask", layerMask);
            v.Field("renderModeFlags", renderModeFlags);
        }
    };

    class OutlinePass : public engine::ScriptableRenderPass {
    public:
        explicit OutlinePass(OutlineRenderFeature& feature) : feature_(feature) {}
        void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) override;
        // Meshes drawn by the last Execute.
        int drawn() const { return drawn_; }

    private:
        OutlineRenderFeature& feature_;
        int drawn_ = 0;
        // Posed copies of skinned meshes, kept between frames so a still icon allocates nothing.
        std::vector<std::shared_ptr<engine::Mesh>> baked_;
    };

    OutlineSettings settings;

    engine::Material* outlineMaterial() const { return settings.outlineMaterial.get(); }
    bool HasRenderModeFlag(RenderModeFlag flag) const { return (settings.renderModeFlags & flag) != 0; }
    void SetRenderModeFlag(RenderModeFlag flag, bool on);

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    std::string TypeName() const override { return "OutlineRenderFeature"; }
    OutlinePass* outlinePass() const { return pass_.get(); }

    template <class V>
    void Fields(V& v) {
        v.Field("settings", settings);
    }

private:
    std::unique_ptr<OutlinePass> pass_;
};

}  // namespace plyfold
