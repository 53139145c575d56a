#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class SkinnedMeshRenderer;

// The skinning matrices of one frame: one row per skinned renderer drawn, computed once however
// many passes draw it, packed for the device with as many matrices per row as the largest
// skeleton of the frame (at most kMaxBones).
class SkinPalettes {
public:
    static constexpr int kMaxBones = 256;

    void Clear();
    // The renderer's row, computing its palette on first use this frame.
    int RowFor(const SkinnedMeshRenderer& renderer);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int bonesPerRow() const { return bonesPerRow_; }
    // Rows of bonesPerRow() matrices (a shorter palette is padded with identities).
    std::span<const glm::mat4> Packed();
    // A row was added since the last Packed().
    bool changed() const { return changed_; }

private:
    struct Row {
        size_t offset;
        size_t count;
    };
    std::vector<glm::mat4> matrices_;
    std::vector<Row> rows_;
    std::unordered_map<const SkinnedMeshRenderer*, int> rowOf_;
    std::vector<glm::mat4> packed_;
    std::vector<glm::mat4> scratch_;
    int bonesPerRow_ = 1;
    bool changed_ = false;
};

}  // namespace engine
