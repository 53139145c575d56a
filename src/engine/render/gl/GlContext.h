#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A current GL ES 3.0 context the device draws with, made by the platform layer: a window's (the
// screen is its default framebuffer) or an offscreen one (the device draws the screen into a
// framebuffer of its own). Destroyed after the device has freed its GL objects.
class GlContext {
public:
    virtual ~GlContext() = default;
    // True when there is no window: the screen is a framebuffer the device makes.
    virtual bool offscreen() const = 0;
    // The window's drawable in pixels (offscreen contexts: the size asked for).
    virtual glm::ivec2 drawableSize() const = 0;
    // Shows the finished frame (a window's swap; nothing offscreen).
    virtual void Present() = 0;
    // For the log: what kind of context this is.
    virtual std::string description() const = 0;
};

}  // namespace engine
