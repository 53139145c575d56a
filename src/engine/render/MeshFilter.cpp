/*
 * Replaces the filter's shared mesh by a private copy once, so sharedMesh() then returns that copy
 * too.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (mesh_ && !ownCopy_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        mesh_->set_name(mesh_->name() + " Instance");
        ownCopy_ = true;
    }
    return mesh_;
}

}  // namespace engine
