#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "painting/daubwork/DaubTypes.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Renderer;
}  // namespace engine

namespace plyfold {

class DaubPaintable;

// A renderer that paint commands can reach. It caches its renderer and mesh, and hands commands
// that need geometry the mesh in its current pose (a skinned mesh is baked again at most once
// per execution).
class DaubModel : public engine::Component {
public:
    ~DaubModel() override;

    bool includeScale = true;
    DaubUseMesh useMesh = DaubUseMesh::AsIs;

    // Every enabled model, in enabling order.
    static const std::vector<DaubModel*>& instances();

    // The paintable this model belongs to (itself when it is one); nullptr when none.
    DaubPaintable* paintable() const;
    void set_paintable(DaubPaintable* paintable) { paintable_ = paintable; }

    engine::Renderer* CachedRenderer() const;
    // The material at that index of the renderer, nullptr when there is none.
    std::shared_ptr<engine::Material> MaterialAt(int index) const;
    // The mesh as it is drawn now, in object space; nullptr when the renderer has none.
    const engine::Mesh* PreparedMesh();
    // Object to world of the prepared mesh (without scale unless `includeScale`).
    glm::mat4 PreparedMatrix() const;
    // World bounds of the renderer; empty when there is none.
    engine::Bounds WorldBounds() const;
    // Marks the prepared mesh stale, so a skinned mesh is baked again at its next use.
    void MarkMeshStale() { meshStale_ = true; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    DaubPaintable* paintable_ = nullptr;

private:
    std::shared_ptr<engine::Mesh> baked_;
    bool meshStale_ = true;
};

}  // namespace plyfold
