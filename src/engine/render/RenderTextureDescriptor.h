#pragma once

#include "engine/render/Texture.h"

#include <cstddef>

namespace engine {

enum class RenderTextureFormat {
    ARGB32,    // 8 bits per channel
    ARGBHalf,  // 16-bit floats per channel (RGBA8 where the device cannot draw into them)
    R8,        // one 8-bit channel
    Depth,     // depth only, sampled with comparison (shadow maps)
};

// What a render texture is: size, format, depth buffer, mip chain and sampling. Temporaries are
// pooled by it.
struct RenderTextureDescriptor {
    int width = 256;
    int height = 256;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int depthBufferBits = 0;  // 0, 16 or 24
    bool useMipMap = false;
    bool autoGenerateMips = true;  // with useMipMap: the chain is rebuilt after each draw into it
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    int anisoLevel = 1;

    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int w, int h, RenderTextureFormat format = RenderTextureFormat::ARGB32, int depth = 0)
        : width(w), height(h), colorFormat(format), depthBufferBits(depth) {}

    size_t Hash() const;
    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

}  // namespace engine
