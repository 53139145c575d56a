/*
 * Builds a framebuffer with either a colour texture and optional depth renderbuffer, or a lone
 * depth texture. Create stores GL names in the members as it goes, and the destructor frees
 * whichever are set, so a Create that fails halfway needs no cleanup of its own. Create leaves its
 * framebuffer and texture bound, and callers have to bind their own again.
 */
#include "engine/render/gl/GlRenderTarget.h"

namespace engine {

GlRenderTarget::~GlRenderTarget() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteTextures(1, &color_);
    if (depthTexture_) glDeleteTextures(1, &depthTexture_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
}

bool GlRenderTarget::Create(const RenderTextureDescriptor& d, bool halfFloatTargets) {
    width_ = d.width;
    height_ = d.height;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The size is checked before any GL object is made; width() and height() report the requested
    // size even then.
    if (d.width < 1 || d.height < 1 || d.width > maxSize || d.height > maxSize) return false;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (d.colorFormat == RenderTextureFormat::Depth) {
        glGenTextures(1, &depthTexture_);
        glBindTexture(GL_TEXTURE_2D, depthTexture_);
        // Any depth other than 16 bits gets 24, including 0 for a depth-only target.
        glTexStorage2D(GL_TEXTURE_2D, 1, d.depthBufferBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                       d.width, d.height);
        // Sampling then returns the result of comparing a reference with the stored depth: it
        // passes when the reference is less or equal.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    } else {
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        GLsizei levels = 1;
        if (d.useMipMap)
            for (int s = d.width > d.height ? d.width : d.height; s > 1; s /= 2) ++levels;
        GLenum format = GL_RGBA8;
        if (d.colorFormat == RenderTextureFormat::R8) {
            format = GL_R8;
            singleChannel_ = true;
        } else if (d.colorFormat == RenderTextureFormat::ARGBHalf && halfFloatTargets) {
            format = GL_RGBA16F;
            // Set only when the storage really is RGBA16F; where half floats are unavailable the
            // target falls back to RGBA8 and reports false.
            halfFloat_ = true;
        }
        glTexStorage2D(GL_TEXTURE_2D, levels, format, d.width, d.height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        if (d.depthBufferBits > 0) {
            glGenRenderbuffers(1, &depthBuffer_);
            glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
            glRenderbufferStorage(GL_RENDERBUFFER, d.depthBufferBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                                  d.width, d.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
        }
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace engine
