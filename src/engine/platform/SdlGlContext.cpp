/*
 * Wraps an OpenGL ES 3.0 context on an SDL window owned by the caller. PrepareWindowAttributes has
 * to run before the window is created, since SDL applies these attributes at that point; Create
 * then makes the context current, and Present shows each finished frame. Destroying the object
 * deletes the context and leaves the window alone.
 */
#include "engine/platform/SdlGlContext.h"

#include <SDL.h>

namespace engine {

void SdlGlContext::PrepareWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Through EGL, as on the phones, so one set of GL ES entry points serves both.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
}

std::unique_ptr<SdlGlContext> SdlGlContext::Create(void* sdlWindow, std::string& error) {
    auto* window = static_cast<SDL_Window*>(sdlWindow);
    // A null window takes the same error path as a failed creation.
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        error = std::string("SDL gives no OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(window, gl) != 0) {
        error = std::string("SDL_GL_MakeCurrent failed: ") + SDL_GetError();
        // No object owns the context yet, so it is deleted by hand.
        SDL_GL_DeleteContext(gl);
        return nullptr;
    }
    // Swaps wait for the display's refresh; the result is not checked, so a driver that refuses
    // still gives a context.
    SDL_GL_SetSwapInterval(1);
    std::unique_ptr<SdlGlContext> c(new SdlGlContext());
    c->window_ = window;
    c->context_ = gl;
    return c;
}

SdlGlContext::~SdlGlContext() { SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_)); }

// In pixels, which on high-density displays can be more than the window's size.
glm::ivec2 SdlGlContext::drawableSize() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return {w, h};
}

void SdlGlContext::Present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

}  // namespace engine
