#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "painting/BlitRenderFeature.h"

namespace plyfold {

// Snow over the drawn world: the snow material's blit, told for each camera how the main
// camera (or `cam`) sits in the world, "_CamToWorld", so the flakes keep to the world as it
// pans and turns.
class ScreenSpaceSnow : public BlitRenderFeature {
public:
    static constexpr const char* kCamToWorld = "_CamToWorld";

    // The main camera unless set.
    engine::Ref<engine::Camera> cam;

    void AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) override;
    std::string TypeName() const override { return "ScreenSpaceSnow"; }
};

}  // namespace plyfold
