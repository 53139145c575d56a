#pragma once

#include "engine/render/RenderTextureDescriptor.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

// Temporary render textures by descriptor. A released texture waits for the next request with
// an equal descriptor; one nobody asked for within kFramesKept frames is dropped (and its GPU
// copy freed). Main thread only.
class RenderTexturePool {
public:
    static constexpr int kFramesKept = 8;

    static RenderTexturePool& Instance();

    std::shared_ptr<RenderTexture> Get(const RenderTextureDescriptor& descriptor);
    // False when the texture is not one of the pool's or already released.
    bool Release(const std::shared_ptr<RenderTexture>& texture);
    // Called once per rendered frame: drops what waited too long.
    void EndFrame();
    // Drops every waiting texture.
    void Clear();

    int waitingCount() const { return static_cast<int>(free_.size()); }
    int inUseCount() const { return inUse_; }

private:
    struct Waiting {
        RenderTextureDescriptor descriptor;
        std::shared_ptr<RenderTexture> texture;
        int64_t releasedFrame;
    };
    std::vector<Waiting> free_;
    int inUse_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine
