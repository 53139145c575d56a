#pragma once

#include "engine/render/RenderPassEvent.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRendererFeature.h"

#include <memory>
#include <string>

namespace plyfold {

// Clears the camera's depth at its event, so that what is drawn later lies over everything
// drawn before (the colour is kept).
class ClearDepthRenderFeature : public engine::ScriptableRendererFeature {
public:
    struct Settings {
        engine::RenderPassEvent Event = engine::RenderPassEvent::AfterRenderingOpaques;

        template <class V>
        void Fields(V& v) {
            v.Field("Event", Event);
        }
    };

    // Its whole work is the clear the renderer makes before it runs.
    class ClearDepthPass : public engine::ScriptableRenderPass {
    public:
        explicit ClearDepthPass(engine::RenderPassEvent event);
        void Execute(engine::ScriptableRenderContext&, const engine::RenderingData&) override {}
    };

    Settings settings;

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    std::string TypeName() const override { return "ClearDepthRenderFeature"; }
    ClearDepthPass* pass() const { return pass_.get(); }

    template <class V>
    void Fields(V& v) {
        v.Field("settings", settings);
    }

private:
    std::unique_ptr<ClearDepthPass> pass_;
};

}  // namespace plyfold
