#include "engine/anim/SkinningPalette.h"

#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

bool SkinningPalette::StillFits(const SkinnedMeshRenderer& renderer) const {
    if (renderer_ != &renderer || renderer.bones().size() != boneCount_) return false;
    for (const Entry& e : order_)
        if (renderer.bones()[static_cast<size_t>(e.bindIndex)] != e.bone || e.bone->parent() != e.parent) return false;
    for (size_t i = 0; i < entryOfBone_.size(); ++i)
        if (entryOfBone_[i] < 0 && renderer.bones()[i]) return false;
    return true;
}

void SkinningPalette::Prepare(const SkinnedMeshRenderer& renderer) {
    renderer_ = &renderer;
    const auto& bones = renderer.bones();
    boneCount_ = bones.size();
    order_.clear();
    std::unordered_map<const Transform*, int> bindIndex;
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i]) bindIndex.emplace(bones[i], static_cast<int>(i));
    // Depth below the nearest ancestor that is no bone: sorting by it puts parents first.
    std::vector<std::pair<int, int>> byDepth;
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i] || bindIndex[bones[i]] != static_cast<int>(i)) continue;  // missing or listed twice
        int depth = 0;
        for (const Transform* p = bones[i]->parent(); p && bindIndex.count(p); p = p->parent()) ++depth;
        byDepth.emplace_back(depth, static_cast<int>(i));
    }
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::unordered_map<const Transform*, int> entryOf;
    for (const auto& [depth, i] : byDepth) {
        Entry e;
        e.bone = bones[static_cast<size_t>(i)];
        e.parent = e.bone->parent();
        e.bindIndex = i;
        auto it = entryOf.find(e.parent);
        e.parentEntry = it == entryOf.end() ? -1 : it->second;
        entryOf.emplace(e.bone, static_cast<int>(order_.size()));
        order_.push_back(e);
    }
    world_.resize(order_.size());
    // A bone listed twice shares its first entry.
    entryOfBone_.assign(bones.size(), -1);
    for (size_t i = 0; i < bones.size(); ++i)
        if (auto it = entryOf.find(bones[i]); bones[i] && it != entryOf.end()) entryOfBone_[i] = it->second;
}

void SkinningPalette::Compute(const SkinnedMeshRenderer& renderer, std::vector<glm::mat4>& out) {
    const auto& mesh = renderer.sharedMesh();
    size_t count = mesh ? mesh->bindposes().size() : 0;
    out.assign(count, glm::mat4(1.0f));
    if (!count) return;
    if (!StillFits(renderer)) Prepare(renderer);
    glm::mat4 toLocal = renderer.transform().worldToLocalMatrix();
    const auto& bind = mesh->bindposes();
    for (size_t k = 0; k < order_.size(); ++k) {
        const Entry& e = order_[k];
        world_[k] = e.parentEntry >= 0 ? world_[static_cast<size_t>(e.parentEntry)] * e.bone->localMatrix() : e.bone->localToWorldMatrix();
    }
    for (size_t i = 0; i < entryOfBone_.size() && i < count; ++i)
        if (int k = entryOfBone_[i]; k >= 0) out[i] = toLocal * world_[static_cast<size_t>(k)] * bind[i];
}

}  // namespace engine
