/*
 * Collects bone matrices back to back during a frame and pads them to equal rows on request. Clear
 * has to run between frames, as RowFor otherwise returns the row of an earlier pose.
 */
#include "engine/render/SkinPalettes.h"

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace engine {

void SkinPalettes::Clear() {
    matrices_.clear();
    rows_.clear();
    rowOf_.clear();
    bonesPerRow_ = 1;
    changed_ = true;
}

int SkinPalettes::RowFor(const SkinnedMeshRenderer& renderer) {
    if (auto it = rowOf_.find(&renderer); it != rowOf_.end()) return it->second;
    renderer.ComputeSkinningMatrices(scratch_);
    if (scratch_.size() > static_cast<size_t>(kMaxBones)) {
        Log::Warning("[Renderer] " + renderer.name() + " has " + std::to_string(scratch_.size()) +
                     " bones; the first 256 are used");
        scratch_.resize(kMaxBones);
    }
    // The offset is taken before the insert, while the size still marks where this palette begins.
    Row row{matrices_.size(), scratch_.size()};
    matrices_.insert(matrices_.end(), scratch_.begin(), scratch_.end());
    int index = static_cast<int>(rows_.size());
    rows_.push_back(row);
    rowOf_.emplace(&renderer, index);
    bonesPerRow_ = std::max(bonesPerRow_, static_cast<int>(row.count));
    changed_ = true;
    return index;
}

std::span<const glm::mat4> SkinPalettes::Packed() {
    if (changed_) {
        // Palettes of 2 and 3 bones give 3 matrices per row: row 1 starts at index 3, and index 2
        // stays an identity. Refilling can move the storage, so earlier spans must not be kept.
        packed_.assign(rows_.size() * static_cast<size_t>(bonesPerRow_), glm::mat4(1.0f));
        for (size_t r = 0; r < rows_.size(); ++r)
            std::copy_n(matrices_.begin() + static_cast<std::ptrdiff_t>(rows_[r].offset), rows_[r].count,
                        packed_.begin() + static_cast<std::ptrdiff_t>(r * static_cast<size_t>(bonesPerRow_)));
        changed_ = false;
    }
    return packed_;
}

}  // namespace engine
