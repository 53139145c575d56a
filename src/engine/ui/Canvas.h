#pragma once

#include "engine/assets/SceneReferences.h"  // the worldCamera field
#include "engine/core/EnumInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiMesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Camera;
class CanvasScaler;
class DrawList;
class Graphic;
class Material;
class RectMask;
class Texture;

// The root of a UI tree, drawn over the world after the cameras. A root canvas sizes its object's
// RectTransform to the screen (or to its camera's viewport) divided by its scale factor, so that
// its units are the scaler's reference units and its world space is the screen's pixels.
//
// A canvas collects the graphics below it in hierarchy order (the later one draws on top),
// remakes the geometry of only the graphics marked dirty, and joins neighbouring graphics that
// share a texture and a material into one draw. Nested canvases draw with their parent unless
// they override the sorting; then they draw on their own, ordered by sortingOrder among all
// canvases.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

    // One draw: a run of triangles of one texture and material.
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Material> material;  // none: the default UI material
        uint32_t vertexStart = 0;
        uint32_t vertexCount = 0;
        uint32_t indexStart = 0;  // indices count from the batch's first vertex
        uint32_t indexCount = 0;
    };

    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode mode);
    // The camera of a screen-space-camera canvas: the canvas covers its viewport and draws in its
    // pass on the plane planeDistance ahead (CanvasRenderer). Without a camera it is an overlay.
    Camera* worldCamera() const { return camera_.get(); }
    void set_worldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void set_planeDistance(float d) { planeDistance_ = d; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool value);
    // Canvas units per screen pixel; the scaler sets it on root canvases.
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float value);

    // The topmost canvas among this object and its ancestors.
    Canvas* rootCanvas();
    bool isRootCanvas() { return rootCanvas() == this; }
    // The canvas whose batches hold this one's graphics: itself when it is a root or overrides
    // the sorting, else its parent's.
    Canvas* drawCanvas();
    // True when a canvas above this one is switched off: switching a canvas off hides what lies
    // under it, nested canvases that sort on their own included (they neither draw nor take input).
    bool hiddenByAncestor();
    // The sorting order it draws with (a nested canvas without override takes its parent's).
    int effectiveSortingOrder();

    // Graphics were added, removed, moved between parents, masked or faded: collect them again.
    void MarkStructureDirty();
    // A graphic's geometry or material changed.
    void MarkBatchDirty();

    // Sizes a root canvas, runs pending layout, remakes dirty graphics and the batches.
    void Rebuild();
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<DynamicVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    // The graphics it draws, in drawing order (culled and invisible ones included).
    const std::vector<Graphic*>& graphics();
    // Whether the last Rebuild had anything to do (tests of rebuilding only what changed).
    bool lastRebuildBatched() const { return lastBatched_; }
    int lastRebuildGraphics() const { return lastRebuiltGraphics_; }

    // A root canvas drawn inside its camera's pass rather than in the overlay.
    bool drawsInCamera();
    // Adds the batches to an overlay pass's list.
    void Draw(DrawList& list, int sortingOrder);

    // Enabled canvases that draw themselves, in drawing order (the last is on top).
    static std::vector<Canvas*> DrawOrder();
    static void DrawOrder(std::vector<Canvas*>& out);
    // Rebuilds every canvas now (layout included), as the frame's drawing would.
    static void ForceUpdateCanvases();
    // A root canvas takes the screen's size and its scaler's factor now, as each frame's drawing
    // does first; layout read before the first draw needs it. Nothing for a nested canvas.
    void SizeRoot();
    // The frame's UI drawing: every canvas into the overlay list.
    static void DrawAll(DrawList& list);

    template <class V>
    void Fields(V& v) {
        v.Field("renderMode", renderMode_);
        v.Field("worldCamera", camera_);
        v.Field("planeDistance", planeDistance_);
        v.Field("sortingOrder", sortingOrder_);
        v.Field("overrideSorting", overrideSorting_);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Entry {
        Graphic* graphic = nullptr;
        int group = -1;  // index into groups_, -1 for none
        int clip = -1;   // index into clips_, -1 for none
        uint64_t meshVersion = 0;
        glm::mat4 matrix{0.0f};
        std::vector<DynamicVertex> world;  // the geometry in world units
        Ref<Graphic> alive;
    };
    struct Clip {
        RectMask* mask;
        int parent;
        glm::vec4 rect{0.0f};  // xMin, yMin, xMax, yMax in world units
    };
    struct Group {
        GameObject* object;
        int parent;
        float alpha = 1.0f;
    };

    void UpdateRenderer();
    void CollectStructure();
    void Walk(GameObject* object, int group, int clip, bool hidden);
    void BuildBatches();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;

    bool structureDirty_ = true;
    bool batchDirty_ = true;
    uint64_t seenTransformChanges_ = ~0ull;
    bool lastBatched_ = false;
    int lastRebuiltGraphics_ = 0;
    std::vector<Entry> entries_;
    std::vector<Graphic*> graphics_;
    std::vector<Clip> clips_;
    std::vector<Group> groups_;
    std::vector<Batch> batches_;
    std::vector<DynamicVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DynamicVertex> scratch_;
    std::vector<uint32_t> scratchIndices_;
    std::vector<UiMesh::Section> scratchSections_;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::Canvas::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)
