// Arbitrary bytes as an image from a bundle (PNG, JPEG or anything else the decoder tries). A bad
// image must give nullptr; a decoded one must be within the size limits and hold exactly
// width * height RGBA pixels, and encoding it again must succeed.

#include "engine/assets/Texture2D.h"
#include "engine/render/ImageEncoding.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto texture = engine::Texture2D::Decode("fuzz", std::span<const uint8_t>(data, size));
    if (!texture) return 0;
    int w = texture->width(), h = texture->height();
    if (w <= 0 || h <= 0 || w > engine::Texture2D::kMaxSide || h > engine::Texture2D::kMaxSide ||
        static_cast<int64_t>(w) * h > engine::Texture2D::kMaxPixels)
        std::abort();
    if (texture->pixels().size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) std::abort();
    if (static_cast<int64_t>(w) * h <= 256 * 256 && engine::ImageEncoding::EncodeToPNG(*texture).empty()) std::abort();
    return 0;
}
