#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/GpuResource.h"

#include <cstdint>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Base of what materials and images sample: images decoded from content (Texture2D) and
// targets the renderer draws into (render textures). Sampling settings live here; the renderer
// keeps the GPU copy and refreshes it when version() changes. Texture coordinates have their
// origin at the bottom left of the image.
class Texture : public Asset {
public:
    using Asset::Asset;

    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode m) { filterMode_ = m; MarkChanged(); }
    // How coordinates outside 0..1 sample, across (U) and up (V) the image; wrapMode is U and
    // setting it sets both.
    TextureWrapMode wrapMode() const { return wrapModeU_; }
    void set_wrapMode(TextureWrapMode m) { wrapModeU_ = wrapModeV_ = m; MarkChanged(); }
    TextureWrapMode wrapModeU() const { return wrapModeU_; }
    void set_wrapModeU(TextureWrapMode m) { wrapModeU_ = m; MarkChanged(); }
    TextureWrapMode wrapModeV() const { return wrapModeV_; }
    void set_wrapModeV(TextureWrapMode m) { wrapModeV_ = m; MarkChanged(); }
    // 1 (off) to 16.
    int anisoLevel() const { return anisoLevel_; }
    void set_anisoLevel(int level) { anisoLevel_ = level < 1 ? 1 : (level > 16 ? 16 : level); MarkChanged(); }

    // A chain of smaller copies for sampling from afar (made on upload or when drawn into).
    virtual bool mipmaps() const { return mipmaps_; }
    void set_mipmaps(bool on) { mipmaps_ = on; MarkChanged(); }

    uint64_t version() const { return version_; }
    // The device's copy, made at first use and refreshed when version() changes.
    GpuResource& gpu() const { return gpu_; }

protected:
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    void MarkChanged() { ++version_; }

private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapModeU_ = TextureWrapMode::Clamp;
    TextureWrapMode wrapModeV_ = TextureWrapMode::Clamp;
    int anisoLevel_ = 1;
    bool mipmaps_ = false;
    uint64_t version_ = 1;
    mutable GpuResource gpu_;
};

}  // namespace engine
