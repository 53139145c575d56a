/*
 * Compiles the stb PNG writer into this translation unit and turns RGBA8 pixels into PNG bytes in
 * memory. The texture overload forwards to the span overload, whose output vector is filled
 * through Append.
 */
#include "engine/render/ImageEncoding.h"

#include "engine/assets/Texture2D.h"

#include <climits>

// The encoder's functions stay private to this file.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {
// The encoder hands back `context` untouched, so it must be the output vector; inserting at the
// end keeps earlier chunks.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> ImageEncoding::EncodeToPNG(int width, int height, std::span<const uint8_t> rgba) {
    // The width bound keeps the stride, width * 4, within int. The byte count is compared in
    // size_t: a 2 x 3 image needs exactly 24.
    if (width <= 0 || height <= 0 || width > INT_MAX / 4 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return {};
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(&Append, &out, width, height, 4, rgba.data(), width * 4)) return {};
    return out;
}

std::vector<uint8_t> ImageEncoding::EncodeToPNG(const Texture2D& texture) {
    return EncodeToPNG(texture.width(), texture.height(), texture.pixels());
}

}  // namespace engine
