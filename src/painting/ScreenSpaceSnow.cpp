/*
 * Takes the main camera while none is set, writes its camera-to-world matrix to the blit material
 * and then lets the base feature add its passes; without a camera nothing is added.
 */
#include "painting/ScreenSpaceSnow.h"

namespace plyfold {

void ScreenSpaceSnow::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) {
    if (!cam) cam = engine::Ref<engine::Camera>(engine::Camera::main());
    engine::Camera* camera = cam.get();
    if (!camera) return;
    if (engine::Material* material = settings.blitMaterial.get())
        material->SetMatrix(kCamToWorld, camera->cameraToWorldMatrix());
    BlitRenderFeature::AddRenderPasses(renderer, data);
}

}  // namespace plyfold
