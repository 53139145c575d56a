#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Base of what materials and images sample: images decoded from content (Texture2D) and
// targets the renderer draws into (render textures). Sampling settings live here; the renderer
// keeps the GPU copy and refreshes it when version() changes.
class Texture : public Asset {
public:
    using Asset::Asset;

    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode m) { filterMode_ = m; MarkChanged(); }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode m) { wrapMode_ = m; MarkChanged(); }
    // 1 (off) to 16.
    int anisoLevel() const { return anisoLevel_; }
    void set_anisoLevel(int level) { anisoLevel_ = level < 1 ? 1 : (level > 16 ? 16 : level); MarkChanged(); }

    uint64_t version() const { return version_; }

protected:
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    void MarkChanged() { ++version_; }

private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Clamp;
    int anisoLevel_ = 1;
    uint64_t version_ = 1;
};

}  // namespace engine
