#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

// Picks and installs the drawing device at start: GL ES on the window when there is one, else
// GL ES offscreen through EGL, else the null device (logged, so a run without pixels says why).
class GraphicsBackend {
public:
    // `sdlWindow`: the host's window, or nullptr when headless. Returns the backend's name.
    static std::string Install(void* sdlWindow, glm::ivec2 offscreenSize);
    // The GL ES device offscreen only (tests, benchmarks); false with `error` when EGL fails.
    static bool InstallOffscreen(glm::ivec2 size, std::string& error);
};

}  // namespace engine
