/*
 * Creates 2D textures from top-down RGBA pixels and sets how they are sampled. Both functions work
 * on the GL_TEXTURE_2D binding of the active unit, and Create leaves its new texture bound there,
 * so ApplySampling can follow it directly.
 */
#include "engine/render/gl/GlTextureUpload.h"

#include "engine/render/Texture.h"
#include "engine/render/gl/GlPixelConversion.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <vector>

namespace engine {

GLuint GlTextureUpload::Create(int width, int height, std::span<const uint8_t> rgba, bool mipmaps) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    GLsizei levels = 1;
    // Counts the halvings of the longer side down to 1: 256 by 64 gives 9 levels. The storage is
    // immutable, so the count must be right before it is allocated.
    if (mipmaps)
        for (int s = std::max(width, height); s > 1; s /= 2) ++levels;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    // With too few bytes, such as an empty span, the storage is allocated but nothing is uploaded
    // and no mips are generated; surplus bytes are ignored.
    if (rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        std::vector<uint8_t> flipped(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(width) * height * 4);
        GlPixelConversion::FlipRows(flipped, width, height);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        // Runs after the upload because the smaller levels are computed from level 0.
        if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return t;
}

void GlTextureUpload::ApplySampling(const Texture& texture, bool hasMips, float maxAniso) {
    GLint mag = texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Magnification has no mipmap filters, so Trilinear differs from Bilinear only in the
    // minification filter.
    GLint min = mag;
    if (hasMips) {
        switch (texture.filterMode()) {
            case FilterMode::Point: min = GL_NEAREST_MIPMAP_NEAREST; break;
            case FilterMode::Bilinear: min = GL_LINEAR_MIPMAP_NEAREST; break;
            case FilterMode::Trilinear: min = GL_LINEAR_MIPMAP_LINEAR; break;
        }
    }
    auto wrap = [](TextureWrapMode mode) -> GLint {
        if (mode == TextureWrapMode::Repeat) return GL_REPEAT;
        if (mode == TextureWrapMode::Mirror) return GL_MIRRORED_REPEAT;
        return GL_CLAMP_TO_EDGE;
    };
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(texture.wrapModeU()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(texture.wrapModeV()));
    // The parameter belongs to an extension, so it is left untouched without support. A level of
    // 16 on a device limited to 8 becomes 8.
    if (maxAniso > 1.0f)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::min(static_cast<float>(texture.anisoLevel()), maxAniso));
}

}  // namespace engine
