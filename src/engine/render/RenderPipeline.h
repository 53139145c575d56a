#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RectInt.h"
#include "engine/render/SkinPalettes.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class GraphicsDevice;
class Light;
class RenderTexture;
class ScriptableRenderer;
struct PassConstants;

// The frame's drawing, run by the engine after LateUpdate: every enabled base camera in depth
// order (with its stack of overlay cameras), each culling Renderer::All() by layer and frustum,
// drawing the directional light's shadow map, then its sorted draws (opaque front to back with
// repeated mesh and material runs drawn instanced, transparent back to front); then the overlay
// passes (screen-space drawing after the cameras: the UI); then each renderer hears whether a
// camera saw it. Each base camera that draws to the screen ends with the live debug lines. The
// screen's cameras draw into an intermediate target when the render scale or the game's
// resolution differs from the drawable's size, blitted to it at the end.
//
// The current pipeline asset's renderer adds its features' passes to every camera: they run at
// their events before the opaque draws, between opaque and transparent draws, or after both;
// while a feature reads the camera's colour, the screen's cameras draw into the intermediate
// target so that it can be read.
class RenderPipeline {
public:
    static RenderPipeline& Instance();

    void RenderFrame();
    // Renders one camera (and its stack) now, into its target.
    void RenderCameraNow(Camera& camera);

    // A pass run after the cameras each frame, in increasing `order`: it adds screen-space draws
    // to the list (positions in pixels of the screen, origin at the bottom left), which are drawn
    // in submission order within each sortingOrder. Returns a token for removal.
    int AddOverlayPass(std::function<void(DrawList&)> pass, int order = 0);
    void RemoveOverlayPass(int token);

    // What the screen shows where no camera draws.
    const Color& screenClearColor() const { return screenClear_; }
    void set_screenClearColor(const Color& c) { screenClear_ = c; }

    // Frames rendered so far.
    int64_t frameCount() const { return frame_; }

private:
    struct ShadowResult {
        std::shared_ptr<RenderTexture> map;
        glm::mat4 matrix{1.0f};
        float strength = 0.0f;
        float depthBias = 0.0f;
        float normalBias = 0.0f;
    };
    struct OverlayPass {
        int token;
        int order;
        std::function<void(DrawList&)> fn;
        bool removed = false;  // removed while the passes ran
    };
    void InsertOverlay(OverlayPass p);
    void RunOverlayPasses();

    void RenderCamera(Camera& camera, RenderTexture* screenTarget);
    void RenderOneView(Camera& camera, RenderTexture* target, glm::ivec2 targetSize, bool baseCamera);
    ShadowResult RenderShadowMap(Camera& camera, Light& light);
    // A shadow pass leaves out casters beyond their layer's shadow cull distance of `shadowLight`
    // from `viewer`.
    void Cull(const class Frustum& frustum, int layerMask, bool shadowPass, bool markSeen,
              const class Light* shadowLight = nullptr, glm::vec3 viewer = glm::vec3(0.0f));
    // Draws the list's sorted items [begin, end) (all of them by default).
    void Execute(DrawList& list, bool shadowCasters, size_t begin = 0, size_t end = SIZE_MAX);
    // Draws the camera's list with the renderer's passes at their events.
    void ExecuteWithPasses(ScriptableRenderer& renderer, RenderTexture* target, const RectInt& viewport,
                           const PassConstants& pc);
    void ReportVisibility();
    void DrawDebugLines(RenderTexture* target, const RectInt& viewport, const PassConstants& pc);

    GraphicsDevice* device_ = nullptr;
    std::shared_ptr<ScriptableRenderer> renderer_;  // the frame's, when it has active features
    const class Mesh* debugLines_ = nullptr;          // the frame's debug lines, when there are any
    SkinPalettes palettes_;
    DrawList list_;
    std::vector<InstanceData> instances_;
    std::vector<struct DrawCommand> commands_;
    std::vector<OverlayPass> overlays_;
    std::vector<OverlayPass> addedWhileRunning_;
    std::vector<Camera*> baseCameras_;
    bool runningOverlays_ = false;
    int nextOverlayToken_ = 1;
    Color screenClear_{0.0f, 0.0f, 0.0f, 1.0f};
    int64_t frame_ = 0;
    bool inFrame_ = false;
};

}  // namespace engine
