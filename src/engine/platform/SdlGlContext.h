#pragma once

#include "engine/render/gl/GlContext.h"

#include <memory>
#include <string>

namespace engine {

// The GL ES 3.0 context of the game's SDL window; the screen is the window's back buffer.
class SdlGlContext final : public GlContext {
public:
    // Sets the attributes an ES 3.0 window needs; call before the window is made.
    static void PrepareWindowAttributes();
    // nullptr with `error` set when the window gives no ES 3.0 context.
    static std::unique_ptr<SdlGlContext> Create(void* sdlWindow, std::string& error);
    ~SdlGlContext() override;

    bool offscreen() const override { return false; }
    glm::ivec2 drawableSize() const override;
    void Present() override;
    std::string description() const override { return "an SDL window"; }

private:
    SdlGlContext() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
