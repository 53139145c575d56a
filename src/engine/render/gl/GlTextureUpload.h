#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>

namespace engine {

class Texture;

// Texture uploads and sampling state. Images keep rows from the top while GL's first row is the
// bottom one (texture coordinates start at the bottom left), so rows are flipped on the way in.
class GlTextureUpload {
public:
    // A fresh RGBA8 texture of the pixels (rows from the top), with a mip chain when asked.
    static GLuint Create(int width, int height, std::span<const uint8_t> rgba, bool mipmaps);
    // Filter, wrap and anisotropy of `texture` on the bound GL texture; `maxAniso` 1 when the
    // device has no anisotropic filtering.
    static void ApplySampling(const Texture& texture, bool hasMips, float maxAniso);
};

}  // namespace engine
