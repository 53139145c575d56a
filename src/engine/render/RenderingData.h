#pragma once

#include "engine/render/RenderTextureDescriptor.h"

namespace engine {

class Camera;
class RenderTexture;

// What the renderer tells its features and passes about the camera being drawn.
struct RenderingData {
    Camera* camera = nullptr;
    // The camera's colour target (nullptr: the screen itself, which cannot be read back).
    RenderTexture* colorTarget = nullptr;
    // Size and format of the camera's target, with its depth buffer.
    RenderTextureDescriptor cameraTargetDescriptor;
    // The camera's own post-processing switch.
    bool postProcessingEnabled = false;
};

}  // namespace engine
