/*
 * Picks the graphics device by falling back in steps: a GL context on the given window, then an
 * offscreen one, then the null device. The current device is dropped before a new context is made,
 * and each new GL device takes ownership of its context. The returned name tells GL from null, but
 * not window from offscreen.
 */
#include "engine/platform/GraphicsBackend.h"

#include "engine/core/Log.h"
#include "engine/platform/EglOffscreenContext.h"
#include "engine/platform/SdlGlContext.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/gl/GlGraphicsDevice.h"

namespace engine {

bool GraphicsBackend::InstallOffscreen(glm::ivec2 size, std::string& error) {
    // The old device frees its GL objects on its own context first (EGL hands every context the
    // same display, which the old context's end terminates).
    GraphicsDevice::Install(nullptr);
    auto context = EglOffscreenContext::Create(size, error);
    // The former device is already gone by now; a failure does not bring it back.
    if (!context) return false;
    GraphicsDevice::Install(std::make_unique<GlGraphicsDevice>(std::move(context), size));
    return true;
}

std::string GraphicsBackend::Install(void* sdlWindow, glm::ivec2 offscreenSize) {
    GraphicsDevice::Install(nullptr);
    std::string why;
    if (sdlWindow) {
        if (auto context = SdlGlContext::Create(sdlWindow, why)) {
            // Read first, because the move in the next statement empties the pointer.
            glm::ivec2 size = context->drawableSize();
            GraphicsDevice::Install(std::make_unique<GlGraphicsDevice>(std::move(context), size));
            return "gles3";
        }
        Log::Warning("[Graphics] " + why + "; trying offscreen drawing");
    }
    // Kept apart from the window's reason, so the warning below can give both; without a window,
    // only this one is given.
    std::string offscreenWhy;
    if (InstallOffscreen(offscreenSize, offscreenWhy)) return "gles3";
    Log::Warning("[Graphics] No GL ES 3.0 context (" + (why.empty() ? offscreenWhy : why + "; " + offscreenWhy) +
                 "); drawing with the null device, nothing will be seen");
    GraphicsDevice::Install(nullptr);
    // The null device has no context to take a size from, so it is told the offscreen size.
    GraphicsDevice::Current().set_drawableSize(offscreenSize);
    return "null";
}

}  // namespace engine
