/*
 * Creates an OpenGL ES 3 context that is current without a surface, and takes it down again.
 * Creation is a chain of checks in which each step relies on the one before: platform extension,
 * display, surfaceless support, API, configuration, context. The first that fails fills the error
 * text and yields null. On success the context is already current on the calling thread, so GL
 * calls can follow there at once.
 */
#include "engine/platform/EglOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {
namespace {

// Matches whole names in a space-separated list. Looking for "EGL_a" in "EGL_a_b EGL_a", the first
// hit is followed by an underscore and refused, and the search goes on to the second. A null list
// holds nothing.
bool HasToken(const char* list, const char* token) {
    if (!list) return false;
    size_t n = std::strlen(token);
    for (const char* p = list; (p = std::strstr(p, token)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

std::string Hex(EGLint e) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(e));
    return buf;
}

}  // namespace

std::unique_ptr<EglOffscreenContext> EglOffscreenContext::Create(glm::ivec2 size, std::string& error) {
    // Without a display this asks for the client extensions; an EGL that does not know them
    // answers null, which HasToken takes as not found.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasToken(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform";
        return nullptr;
    }
    // An extension function is not sure to be exported by the library, so its address is asked for
    // at run time.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "EGL lacks eglGetPlatformDisplayEXT";
        return nullptr;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "eglInitialize failed (" + Hex(eglGetError()) + ")";
        return nullptr;
    }
    // Returns the null result itself, so a failing step can report and leave in one statement.
    auto fail = [&](const std::string& why) -> std::unique_ptr<EglOffscreenContext> {
        error = why + " (" + Hex(eglGetError()) + ")";
        return nullptr;
    };
    if (!HasToken(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
        return fail("EGL cannot make a context current without a surface");
    // eglCreateContext makes a context for the API bound on this thread, so the binding has to
    // come first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL has no OpenGL ES");
    // Left out, the surface type would default to window support, which a surfaceless display need
    // not offer.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_DONT_CARE,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call also succeeds when nothing matches, so the count has to be tested as well.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1)
        return fail("no EGL configuration renders OpenGL ES 3");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return fail("eglCreateContext for OpenGL ES 3.0 failed");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        return fail("eglMakeCurrent failed");
    }
    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<EglOffscreenContext> c(new EglOffscreenContext());
    c->display_ = display;
    c->context_ = context;
    // Only recorded for drawableSize; no surface of this size is made.
    c->size_ = size;
    return c;
}

EglOffscreenContext::~EglOffscreenContext() {
    auto display = static_cast<EGLDisplay>(display_);
    // A context that is still current is only marked for deletion, so it is released from the
    // thread first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context_));
    // The display stays initialised: every context of the process shares it, and terminating it
    // unloads the driver, which leaves its allocations unreachable (and reported as leaks).
}

}  // namespace engine
