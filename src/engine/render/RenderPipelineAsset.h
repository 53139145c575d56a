#pragma once

#include <functional>
#include <memory>

namespace engine {

class ScriptableRenderer;

// The render pipeline's settings that game code changes at run time: the camera depth texture,
// the render scale (of the screen's cameras, 0.1 to 2), the shadow distance (how far from
// the camera shadows are drawn; 0 draws none) and the renderer with its features. Rendering
// reads them each frame.
class RenderPipelineAsset {
public:
    bool supportsCameraDepthTexture = true;
    float renderScale = 1.0f;
    float shadowDistance = 50.0f;
    // The renderer whose features every camera's drawing runs; none: plain drawing.
    std::shared_ptr<ScriptableRenderer> scriptableRenderer;
};

// The pipeline settings in use, as the engine's graphics settings give them.
class GraphicsSettings {
public:
    static std::shared_ptr<RenderPipelineAsset> currentRenderPipeline();
    static void SetCurrentRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
};

// What a quality preset sets for rendering.
struct QualityPreset {
    float shadowDistance;  // written into the current pipeline when the preset is selected
    int shadowResolution;  // size of the shadow map in texels
    const char* name;      // as developer tools list the levels
};

// The engine's quality presets, selected by index (the game's three levels are presets 0 to 2).
class QualitySettings {
public:
    static int GetQualityLevel();
    // Selects the preset: its shadow distance goes into the current pipeline and the listeners
    // hear of it. applyExpensiveChanges is accepted for the callers' sake; every change applies
    // from the next frame.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static int presetCount() { return 3; }
    static const QualityPreset& preset(int index);
    static int shadowResolution() { return preset(GetQualityLevel()).shadowResolution; }
    // Told the new level after each change; returns a token for removal.
    static int AddLevelChangedListener(std::function<void(int level)> listener);
    static void RemoveLevelChangedListener(int token);
};

}  // namespace engine
