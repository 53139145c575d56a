#pragma once

#include <functional>
#include <string>

namespace engine {

// Application-wide notices of the platform that are not component hooks.
class Application {
public:
    // The system is short of memory.
    static int AddLowMemoryListener(std::function<void()> listener);
    static void RemoveLowMemoryListener(int token);
    static void RaiseLowMemory();

    // Asks the host to end the run (the game's quit button, the close of the window).
    static void Quit();
    static bool quitRequested();
    static void ResetQuitRequest();

    // Opens an address with the system's handler. The address is passed as one argument to the
    // opener, never through a shell; only http, https and market addresses are opened.
    static bool OpenURL(const std::string& url);
    static void SetOpenURLHandler(std::function<bool(const std::string&)> handler);  // tests

    static std::string version();
    static std::string identifier();
    // The identifier of this build of the game (32 hexadecimal digits), new at every configure of
    // the build tree: the asset pack is extracted again once per build.
    static std::string buildGUID();
};

}  // namespace engine
