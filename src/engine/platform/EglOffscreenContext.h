#pragma once

#include "engine/render/gl/GlContext.h"

#include <memory>
#include <string>

namespace engine {

// A GL ES 3.0 context without any window or surface: EGL on Mesa's surfaceless platform (a GPU
// render node, else the software renderer). Tests, CI and screenshots on machines without a
// display draw through it.
class EglOffscreenContext final : public GlContext {
public:
    // nullptr with `error` set when EGL, the platform or an ES 3 context is not available.
    static std::unique_ptr<EglOffscreenContext> Create(glm::ivec2 size, std::string& error);
    ~EglOffscreenContext() override;

    bool offscreen() const override { return true; }
    glm::ivec2 drawableSize() const override { return size_; }
    void Present() override {}
    std::string description() const override { return "EGL surfaceless"; }

private:
    EglOffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    glm::ivec2 size_{1, 1};
};

}  // namespace engine
