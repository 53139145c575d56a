#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class SkinnedMeshRenderer;
class Transform;

// The skinning matrices of a skinned renderer (inverse(renderer world) x bone world x bind pose,
// the same as SkinnedMeshRenderer::ComputeSkinningMatrices) in time linear in the bones: each
// bone's world matrix is its parent's, already computed, times its own local matrix, instead of
// a walk up the whole chain per bone. Keeps its buffers between calls (no allocation once warm)
// and notices when the bones or their parents change.
class SkinningPalette {
public:
    void Compute(const SkinnedMeshRenderer& renderer, std::vector<glm::mat4>& out);

private:
    void Prepare(const SkinnedMeshRenderer& renderer);
    bool StillFits(const SkinnedMeshRenderer& renderer) const;

    struct Entry {
        const Transform* bone = nullptr;
        const Transform* parent = nullptr;  // as it was when the order was made
        int parentEntry = -1;               // the parent's entry, -1 when it is no bone
        int bindIndex = 0;
    };
    std::vector<Entry> order_;  // parents before children
    std::vector<glm::mat4> world_;
    std::vector<int> entryOfBone_;  // per bone of the renderer: its entry, -1 for a missing bone
    size_t boneCount_ = 0;
    const SkinnedMeshRenderer* renderer_ = nullptr;
};

}  // namespace engine
