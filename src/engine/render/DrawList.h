#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/DrawCommand.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Mesh;
class Renderer;
class SkinPalettes;
class SkinnedMeshRenderer;

// How one submission is sorted and lit; what is left unset comes from the renderer that is
// adding its draws (its sortingOrder, receiveShadows, shadow casting).
struct DrawOptions {
    std::optional<int> sortingOrder;
    std::optional<bool> receiveShadows;
    std::optional<bool> castShadows;
    // Distance along the view used for sorting, instead of the one of the draw's position.
    std::optional<float> sortDepth;
    // -1: every pass the current pass draws (the forward ones, or the shadow caster); else that
    // pass of the shader only.
    int pass = -1;
};

// One draw waiting to be sorted and issued.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    uint32_t dynamicIndexOffset = 0;
    uint32_t dynamicIndexCount = 0;
    const Material* material = nullptr;
    int pass = 0;
    glm::mat4 model{1.0f};
    uint32_t instanceOffset = 0;
    uint32_t instanceCount = 0;  // > 0: submitted as instances
    int skinRow = -1;
    int queue = 2000;
    int sortingOrder = 0;
    float depth = 0.0f;
    bool receiveShadows = true;
    uint64_t key = 0;
};

// The draws of one pass (a camera, the shadow map, an overlay), which renderers fill through
// Renderer::CollectDraws: meshes, instanced meshes, vertices made this frame. Everything
// submitted (meshes, materials) must stay alive until the frame has been rendered; vertices and
// instance data are copied. Items are sorted by one key each: render queue, then sortingOrder,
// then opaque front to back (grouped by material and mesh for instancing) and transparent back
// to front; overlay lists keep submission order within a sortingOrder.
class DrawList {
public:
    const CameraView& view() const { return view_; }

    void AddMesh(const Mesh& mesh, int subMesh, const Material* material, const glm::mat4& model,
                 const DrawOptions& options = {});
    // Many copies of one sub-mesh in one draw (each with its own matrix and colour).
    void AddMeshInstances(const Mesh& mesh, int subMesh, const Material* material,
                          std::span<const InstanceData> instances, const DrawOptions& options = {});
    // Triangles of vertices made this frame; indices count from the first of `vertices`.
    void AddVertices(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices,
                     const Material* material, const glm::mat4& model, const DrawOptions& options = {});
    // A skinned mesh posed by the renderer's bones (palettes are computed once per frame).
    void AddSkinnedMesh(const SkinnedMeshRenderer& renderer, const Mesh& mesh, int subMesh, const Material* material,
                        const glm::mat4& model, const DrawOptions& options = {});

    // The pipeline's side.
    void Reset(const CameraView& view, SkinPalettes* palettes);
    void BeginRenderer(const Renderer* renderer) { current_ = renderer; }
    void Sort();
    std::vector<DrawItem>& items() { return items_; }
    const std::vector<DynamicVertex>& dynamicVertices() const { return vertices_; }
    const std::vector<uint32_t>& dynamicIndices() const { return indices_; }
    std::vector<InstanceData>& instances() { return instances_; }

private:
    // Adds one item per pass the current pass draws; false when the material draws none.
    void Push(DrawItem item, const glm::vec3& worldCenter, const DrawOptions& options);

    CameraView view_;
    SkinPalettes* palettes_ = nullptr;
    const Renderer* current_ = nullptr;
    std::vector<DrawItem> items_;
    std::vector<DynamicVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<InstanceData> instances_;
    std::vector<std::pair<uint64_t, uint32_t>> order_;
    std::vector<DrawItem> sorted_;
    uint32_t sequence_ = 0;
};

}  // namespace engine
