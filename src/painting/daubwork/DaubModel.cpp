/*
 * Keeps the process-wide list of enabled models and answers what paint commands ask of one: its
 * material, its geometry in the current pose, its matrix and its bounds. The manager walks the
 * list to find the models a hit reaches, and marks their meshes stale before it runs the stored
 * commands.
 */
#include "painting/daubwork/DaubModel.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubPaintable.h"

#include <algorithm>

namespace plyfold {
namespace {

std::vector<DaubModel*>& Models() {
    static std::vector<DaubModel*> models;
    return models;
}

}  // namespace

DaubModel::~DaubModel() {
    auto& list = Models();
    // Covers a model that is destroyed while still listed; when OnDisabled has already removed it,
    // this erases nothing.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<DaubModel*>& DaubModel::instances() { return Models(); }

void DaubModel::OnEnabled() {
    auto& list = Models();
    // The check keeps a model from being listed twice, which would submit each hit to it twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void DaubModel::OnDisabled() {
    auto& list = Models();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

DaubPaintable* DaubModel::paintable() const {
    // A paintable set from outside wins; otherwise one is looked up on this object at every call.
    if (paintable_) return paintable_;
    return GetComponent<DaubPaintable>();
}

engine::Renderer* DaubModel::CachedRenderer() const { return GetComponent<engine::Renderer>(); }

std::shared_ptr<engine::Material> DaubModel::MaterialAt(int index) const {
    engine::Renderer* r = CachedRenderer();
    if (!r || index < 0) return nullptr;
    // Paint goes on this renderer's own materials, so two copies of one model never share it.
    const auto& materials = r->materials();
    if (index >= static_cast<int>(materials.size())) return nullptr;
    return materials[static_cast<size_t>(index)];
}

const engine::Mesh* DaubModel::PreparedMesh() {
    if (auto* skinned = GetComponent<engine::SkinnedMeshRenderer>()) {
        if (!skinned->sharedMesh()) return nullptr;
        if (!baked_ || meshStale_) {
            // The mesh object is made once and refilled by later bakes, so a returned pointer
            // keeps its address while its contents change.
            if (!baked_) baked_ = std::make_shared<engine::Mesh>();
            skinned->BakeMesh(*baked_);
            meshStale_ = false;
        }
        return baked_.get();
    }
    if (auto* filter = GetComponent<engine::MeshFilter>()) return filter->sharedMesh().get();
    return nullptr;
}

glm::mat4 DaubModel::PreparedMatrix() const {
    const engine::Transform& t = transform();
    if (includeScale) return t.localToWorldMatrix();
    glm::mat4 m = t.localToWorldMatrix();
    for (int c = 0; c < 3; ++c) {
        // The first three columns are the world axes, so dividing by length removes scale: (0, 2,
        // 0) becomes (0, 1, 0). A zero axis stays as it is, and the translation column is
        // untouched.
        float len = glm::length(glm::vec3(m[c]));
        if (len > 0.0f) m[c] /= len;
    }
    return m;
}

engine::Bounds DaubModel::WorldBounds() const {
    engine::Renderer* r = CachedRenderer();
    if (!r) return engine::Bounds::Empty();
    return r->bounds();
}

}  // namespace plyfold
