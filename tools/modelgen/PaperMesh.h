#pragma once

#include "modelgen/GltfBuilder.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace plyfold::modelgen {

// Folded-paper geometry: every face has vertices of its own, so each facet shades flat, with a
// slight tint of its own (paper catches light unevenly), planar texture coordinates (packed apart
// for the models the player paints) and the bones that move it. Solids are closed: a part made of paper has a slight thickness.
class PaperMesh {
public:
    struct Influence {
        std::array<uint16_t, 4> joints{0, 0, 0, 0};
        glm::vec4 weights{1, 0, 0, 0};
    };
    // Which bones move a point of the shapes added next.
    using Skinning = std::function<Influence(const glm::vec3& position)>;

    static Skinning Rigid(uint16_t joint);

    void SetSkinning(Skinning skinning) { skinning_ = std::move(skinning); }

    // A flat face from its corners, turned to face away from `inside`.
    void AddFace(std::vector<glm::vec3> corners, const glm::vec3& inside);
    // A closed solid between two rings of corners, the same number each.
    void AddLoft(const std::vector<glm::vec3>& bottom, const std::vector<glm::vec3>& top);
    // A pyramid from a base ring to an apex, base included.
    void AddPyramid(const std::vector<glm::vec3>& base, const glm::vec3& apex);
    // A paper sheet: the outline pushed `thickness` apart along the normal, with its edges.
    void AddSheet(const std::vector<glm::vec3>& outline, const glm::vec3& normal, float thickness);

    size_t triangleCount() const { return indices_.size() / 3; }
    size_t vertexCount() const { return positions_.size(); }
    GltfBuilder::Primitive ToPrimitive(int material, bool skinned) const;
    // The same for a model the player paints: every face gets a place of its own in the texture
    // (its planar coordinates scaled alike and packed in rows), so paint laid on one face shows
    // on that face alone, not on every face that its plane's coordinates happen to share.
    GltfBuilder::Primitive ToPaintablePrimitive(int material, bool skinned) const;

private:
    std::vector<glm::vec3> positions_, normals_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec2> uvs_;
    std::vector<std::array<uint16_t, 4>> joints_;
    std::vector<glm::vec4> weights_;
    std::vector<uint32_t> indices_;
    // The first vertex of every face; a face's vertices run to the next one's.
    std::vector<uint32_t> faceStarts_;
    Skinning skinning_ = Rigid(0);
    uint32_t faces_ = 0;
};

}  // namespace plyfold::modelgen
