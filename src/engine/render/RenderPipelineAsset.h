#pragma once

#include <memory>

namespace engine {

// The render pipeline's settings that game code changes at run time: the camera depth texture,
// the render scale and the shadow distance. Rendering reads them each frame; headless runs keep
// them so that the code that sets them can be tested.
class RenderPipelineAsset {
public:
    bool supportsCameraDepthTexture = true;
    float renderScale = 1.0f;
    float shadowDistance = 50.0f;
};

// The pipeline settings in use, as the engine's graphics settings give them.
class GraphicsSettings {
public:
    static std::shared_ptr<RenderPipelineAsset> currentRenderPipeline();
    static void SetCurrentRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
};

// The engine's quality presets, selected by index (the game's three levels are presets 0 to 2).
class QualitySettings {
public:
    static int GetQualityLevel();
    // applyExpensiveChanges asks the renderer to rebuild what the preset changes at once.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int presetCount() { return 3; }
};

}  // namespace engine
