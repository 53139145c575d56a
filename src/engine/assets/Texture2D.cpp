#include "engine/assets/Texture2D.h"

#include "engine/core/Exception.h"

#include <climits>

// The decoder's functions stay private to this file, so no other copy of stb_image can clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : Texture(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width_ < 0 || height_ < 0 || pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
        throw ArgumentException("A texture needs width * height * 4 bytes of pixels.");
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string name, std::span<const uint8_t> encoded) {
    if (encoded.empty() || encoded.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h, &channels, 4);
    if (!data) return nullptr;
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return std::make_shared<Texture2D>(std::move(name), w, h, std::move(rgba));
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    MarkChanged();
}

}  // namespace engine
