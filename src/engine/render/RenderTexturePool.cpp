/*
 * Recycles temporary textures. Get marks a texture as in use, Release clears the mark and stamps
 * the frame, and EndFrame drops those that waited too long.
 */
#include "engine/render/RenderTexturePool.h"

#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexturePool& RenderTexturePool::Instance() {
    static RenderTexturePool pool;
    return pool;
}

std::shared_ptr<RenderTexture> RenderTexturePool::Get(const RenderTextureDescriptor& descriptor) {
    // Searches from the most recently released, so surplus textures at the front keep ageing and
    // can be dropped.
    for (size_t i = free_.size(); i-- > 0;) {
        if (!(free_[i].descriptor == descriptor)) continue;
        auto texture = std::move(free_[i].texture);
        free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(i));
        // A user may have changed its sampling: it goes out as asked for.
        texture->set_filterMode(descriptor.filterMode);
        texture->set_wrapMode(descriptor.wrapMode);
        texture->set_anisoLevel(descriptor.anisoLevel);
        texture->temporary_ = true;
        ++inUse_;
        return texture;
    }
    auto texture = std::make_shared<RenderTexture>(descriptor, "TempBuffer");
    texture->temporary_ = true;
    ++inUse_;
    return texture;
}

bool RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || !texture->temporary_) return false;
    // Clearing the mark makes a second release fail; otherwise one texture could wait twice and go
    // to two callers.
    texture->temporary_ = false;
    if (RenderTexture::active() == texture.get()) RenderTexture::set_active(nullptr);
    --inUse_;
    free_.push_back({texture->descriptor_, texture, frame_});
    return true;
}

void RenderTexturePool::EndFrame() {
    ++frame_;
    // A texture released in frame 10 survives frame 18 (18 - 10 = 8) and goes when frame_ reaches
    // 19.
    std::erase_if(free_, [this](const Waiting& w) { return frame_ - w.releasedFrame > kFramesKept; });
}

void RenderTexturePool::Clear() { free_.clear(); }

}  // namespace engine
