#pragma once

#include "engine/platform/WindowLifecycle.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Engine;

struct HostOptions {
    bool headless = true;
    double runForSeconds = -1;  // < 0: until told to stop
    int64_t frames = -1;        // < 0: no frame limit
    std::string dataDir;
    std::string contentDir;
    int width = 0;  // --size; 0: the window's default, or the screen's size offscreen
    int height = 0;
    std::string screenshotPath;  // --screenshot: the last frame as a PNG
    std::string scene;           // --scene: started instead of the game's first scene
    std::string deepLink;        // a "plyfold://..." argument: the link the game was opened with
};

// Hosts the engine for the game executable: parses the command line, opens a window (or runs
// headless), paces frames on the system clock, and maps the platform's application events and
// the signals SIGINT and SIGTERM to pause, resume, low memory and quit. A minimised or hidden
// window pauses the game and a restored one resumes it, as a phone's background and foreground
// do; the window's keyboard focus gives the focus notice. Closing the window and the signals end
// the run through the same quit path.
class AppHost {
public:
    struct Callbacks {
        std::function<void(Engine&)> started;  // after the engine exists
        std::function<void()> quitting;        // before the engine is torn down
    };

    // Parses argv; nullopt with `message` set on an error, or on --help (exitCode 0).
    static std::optional<HostOptions> ParseArgs(int argc, char** argv, std::string& message, int& exitCode);
    static std::string Usage();
    // The scheme of the links the game opens ("plyfold://...").
    static constexpr const char* DeepLinkScheme = "plyfold://";
    static bool IsDeepLinkArgument(const std::string& argument);

    explicit AppHost(HostOptions options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Runs until the time or frame limit, a quit request, the window's close or a signal.
    int Run(const Callbacks& callbacks);

private:
    bool OpenWindow();
    void PumpEvents(Engine& engine);
    // Writes the frame just drawn to options_.screenshotPath; false (logged) when it cannot.
    bool WriteScreenshot();

    HostOptions options_;
    WindowLifecycle lifecycle_;
    void* window_ = nullptr;
    bool sdlVideo_ = false;
};

}  // namespace engine
