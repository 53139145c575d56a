/*
 * Looks the mesh up through the MeshFilter on each call, so a swapped mesh shows at once, and adds
 * one draw per filled material slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    Mesh* m = mesh();
    return m ? m->bounds() : Bounds::Empty();
}

Bounds MeshRenderer::bounds() const { return localBounds().Transformed(transform().localToWorldMatrix()); }

void MeshRenderer::CollectDraws(DrawList& list) {
    Mesh* m = mesh();
    if (!m || m->subMeshCount() == 0) return;
    const glm::mat4& model = transform().localToWorldMatrix();
    const auto& slots = sharedMaterials();
    for (size_t i = 0; i < slots.size(); ++i) {
        // An empty slot draws nothing, and neither does a sub-mesh that no slot reaches.
        if (!slots[i]) continue;
        // With two sub-meshes, slots 0, 1 and 2 draw sub-meshes 0, 1 and 1.
        int sub = std::min(static_cast<int>(i), m->subMeshCount() - 1);
        list.AddMesh(*m, sub, slots[i].get(), model);
    }
}

}  // namespace engine
