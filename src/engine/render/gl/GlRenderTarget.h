#pragma once

#include "engine/render/RenderTextureDescriptor.h"

#include <GLES3/gl3.h>

namespace engine {

// A framebuffer with its colour texture (RGBA8, RGBA16F where the device can draw into it, R8)
// and depth (a renderbuffer, or for depth-only targets a depth texture sampled with comparison:
// the shadow map).
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // False (logged by the caller) when the framebuffer is incomplete.
    bool Create(const RenderTextureDescriptor& descriptor, bool halfFloatTargets);

    GLuint framebuffer() const { return framebuffer_; }
    // What materials sample: the colour texture, or the depth texture of a depth-only target.
    GLuint texture() const { return color_ ? color_ : depthTexture_; }
    bool depthOnly() const { return depthTexture_ != 0; }
    bool halfFloat() const { return halfFloat_; }
    bool singleChannel() const { return singleChannel_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depthTexture_ = 0;
    GLuint depthBuffer_ = 0;
    bool halfFloat_ = false;
    bool singleChannel_ = false;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
