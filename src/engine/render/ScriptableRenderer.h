#pragma once

#include "engine/render/RectInt.h"
#include "engine/render/RenderTargetIdentifier.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScriptableRenderContext.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class RenderTexture;
class ScriptableRenderPass;
class ScriptableRendererFeature;

// The renderer of a render pipeline asset: its named features, switched on and off at run time,
// and the queue of passes they enqueue for the camera being drawn. The pipeline asks it per
// camera (base and overlay) to set the camera up, runs the queued passes at their events among
// the camera's own draws and lets it clean up when the camera is done. A renderer without active
// features costs nothing per camera.
//
// Stored form (a JSON text asset): {"features": [{"type": "<registered type>", "name": "...",
// "active": true, "fields": {...}}]}; see RendererFeatureTypes.
class ScriptableRenderer {
public:
    ScriptableRenderer() { queue_.reserve(8); }

    // The renderer in that text; a feature of an unknown type or with unreadable fields is
    // skipped with a warning. nullptr (logged) when the text is not a renderer.
    static std::shared_ptr<ScriptableRenderer> Load(std::string_view text, const std::string& name);

    const std::string& name() const { return name_; }
    void set_name(const std::string& name) { name_ = name; }

    const std::vector<std::shared_ptr<ScriptableRendererFeature>>& rendererFeatures() const { return features_; }
    // Adds a feature and makes its passes.
    void AddRendererFeature(std::shared_ptr<ScriptableRendererFeature> feature);
    // The first feature of that name, or nullptr.
    ScriptableRendererFeature* FindFeature(std::string_view featureName) const;

    // For features adding their passes: the camera's colour target as their commands name it.
    RenderTargetIdentifier cameraColorTarget() const { return RenderTargetIdentifier::CameraTarget(); }
    void EnqueuePass(ScriptableRenderPass* pass);

    bool HasActiveFeatures() const;
    bool NeedsCameraColorTexture() const;

    // ---- the pipeline's side, per camera
    // Asks the active features for their passes for this camera, sorted by event.
    void SetupCamera(Camera& camera, RenderTexture* target, const RectInt& viewport, glm::ivec2 targetSize);
    bool HasQueuedPasses() const { return !queue_.empty(); }
    // Runs the queued passes whose event lies in [fromEvent, toEvent); true when any ran (the
    // device's target and pass constants then need setting again).
    bool ExecutePasses(int fromEvent, int toEvent);
    // The passes' frame clean-up, then the camera's leftover temporaries go back.
    void FinishCamera();

    const ScriptableRenderContext& context() const { return context_; }

private:
    std::string name_;
    std::vector<std::shared_ptr<ScriptableRendererFeature>> features_;
    std::vector<ScriptableRenderPass*> queue_;
    ScriptableRenderContext context_;
    RenderingData data_;
};

}  // namespace engine
