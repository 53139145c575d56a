#pragma once

#include "engine/assets/SceneReferences.h"
#include "engine/nav/NavMeshData.h"
#include "engine/scene/Component.h"

namespace engine {

// Puts a stored navmesh into the navigation service while the component is enabled
// ("engine.NavMeshSurface" in scene files, field "navMesh": the content path of a "NavMesh"
// asset). Several surfaces make additive graphs: each scene's ground joins the others.
class NavMeshSurface final : public Component {
public:
    ~NavMeshSurface() override;

    const std::shared_ptr<NavMeshData>& navMesh() const { return navMesh_.asset; }
    // Takes effect the next time the component is enabled.
    void set_navMesh(std::shared_ptr<NavMeshData> data) { navMesh_.asset = std::move(data); }
    // The loaded graph's id, -1 while none is loaded (disabled, no data, or data that did not build).
    int graphId() const { return graphId_; }

    template <class V>
    void Fields(V& v) {
        v.Field("navMesh", navMesh_);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AssetRef<NavMeshData> navMesh_;
    int graphId_ = -1;
};

}  // namespace engine
