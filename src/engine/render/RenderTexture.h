#pragma once

#include "engine/render/RenderTextureDescriptor.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// A texture the renderer draws into: camera targets, paint layers, photos, shadow maps. Its GPU
// copy is made on first use (or by Create) and freed with the object or by Release. Temporaries
// come from a pool by descriptor (GetTemporary / ReleaseTemporary); a released temporary that
// nobody asks for again within a few frames is freed.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(const RenderTextureDescriptor& descriptor, std::string name = {});
    RenderTexture(int width, int height, int depthBufferBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    std::string AssetTypeName() const override { return "RenderTexture"; }
    int width() const override { return descriptor_.width; }
    int height() const override { return descriptor_.height; }
    bool mipmaps() const override { return descriptor_.useMipMap; }
    // The descriptor with the sampling settings the texture has now.
    RenderTextureDescriptor descriptor() const;
    RenderTextureFormat format() const { return descriptor_.colorFormat; }
    int depth() const { return descriptor_.depthBufferBits; }

    // Makes the GPU copy now; false when the device cannot.
    bool Create();
    // Frees the GPU copy; the texture stays usable and is made again on next use.
    void Release();
    bool IsCreated() const { return gpu().isSet(); }
    // The contents may be dropped (tiled GPUs skip loading them before the next draw).
    void DiscardContents() {}
    // Rebuilds the mip chain from the top level.
    void GenerateMips();

    // Where drawing without an explicit target goes (Graphics, ReadPixels); nullptr: the screen.
    // A render texture that is destroyed while active leaves the screen active.
    static RenderTexture* active();
    static void set_active(RenderTexture* target);

    static std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBufferBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Hands a temporary back to the pool (a texture that is not one is left alone, with a warning).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    friend class RenderTexturePool;
    RenderTextureDescriptor descriptor_;
    bool temporary_ = false;
};

}  // namespace engine
