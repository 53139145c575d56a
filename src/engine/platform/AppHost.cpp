#include "engine/platform/AppHost.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

extern "C" void OnSignal(int) { Application::Quit(); }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

std::string AppHost::Usage() {
    return "Usage: plyfold [options]\n"
           "  --headless          run without a window (the default when there is no display)\n"
           "  --windowed          open a window even if the display check fails\n"
           "  --run-for SECONDS   quit after this much real time\n"
           "  --frames N          quit after N frames\n"
           "  --data-dir DIR      persistent data folder (also PLYFOLD_DATA_DIR)\n"
           "  --content-dir DIR   built-in content folder (also PLYFOLD_CONTENT_DIR)\n"
           "  --help              show this text\n"
           "SIGINT and SIGTERM quit at any time, saving the game.\n";
}

std::optional<HostOptions> AppHost::ParseArgs(int argc, char** argv, std::string& message, int& exitCode) {
    HostOptions o;
    o.headless = !HasDisplay();
    auto need = [&](int& i, const char* flag) -> const char* {
        if (i + 1 >= argc) {
            message = std::string(flag) + " needs a value\n" + Usage();
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            message = Usage();
            exitCode = 0;
            return std::nullopt;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--windowed") {
            o.headless = false;
        } else if (a == "--run-for") {
            const char* v = need(i, "--run-for");
            if (!v) return exitCode = 2, std::nullopt;
            char* end = nullptr;
            o.runForSeconds = std::strtod(v, &end);
            if (!end || *end || o.runForSeconds < 0) {
                message = "--run-for needs a number of seconds\n";
                exitCode = 2;
                return std::nullopt;
            }
        } else if (a == "--frames") {
            const char* v = need(i, "--frames");
            if (!v) return exitCode = 2, std::nullopt;
            char* end = nullptr;
            o.frames = std::strtoll(v, &end, 10);
            if (!end || *end || o.frames < 0) {
                message = "--frames needs a whole number\n";
                exitCode = 2;
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            const char* v = need(i, "--data-dir");
            if (!v) return exitCode = 2, std::nullopt;
            o.dataDir = v;
        } else if (a == "--content-dir") {
            const char* v = need(i, "--content-dir");
            if (!v) return exitCode = 2, std::nullopt;
            o.contentDir = v;
        } else {
            message = "Unknown option: " + a + "\n" + Usage();
            exitCode = 2;
            return std::nullopt;
        }
    }
    return o;
}

AppHost::AppHost(HostOptions options) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) Platform::SetPersistentDataPath(options_.dataDir);
    if (!options_.contentDir.empty()) Platform::SetContentPath(options_.contentDir);
    Platform::SetHeadless(options_.headless);
    // Cleared before the handlers are in place, never after: a signal that comes while the host
    // starts up must still end the run.
    Application::ResetQuitRequest();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

AppHost::~AppHost() {
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (sdlVideo_) SDL_Quit();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool AppHost::OpenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("[AppHost] No window (") + SDL_GetError() + "); running headless.");
        return false;
    }
    sdlVideo_ = true;
    window_ = SDL_CreateWindow("Plyfold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Warning(std::string("[AppHost] No window (") + SDL_GetError() + "); running headless.");
        return false;
    }
    return true;
}

void AppHost::PumpEvents(Engine& engine) {
    if (!sdlVideo_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        SdlInput::Feed(engine.input(), e);
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: Application::Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: engine.SendApplicationPause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SendApplicationPause(false); break;
            case SDL_APP_LOWMEMORY: Application::RaiseLowMemory(); break;
            default: break;
        }
    }
}

int AppHost::Run(const Callbacks& callbacks) {
    if (!options_.headless && !OpenWindow()) {
        options_.headless = true;
        Platform::SetHeadless(true);
    }
    Log::Info(std::string("[AppHost] Running ") + (options_.headless ? "headless" : "in a window"));
    EngineOptions eo;
    eo.manualClock = false;
    Engine engine(eo);
    if (callbacks.started) callbacks.started(engine);
    auto start = std::chrono::steady_clock::now();
    int64_t frames = 0;
    while (!Application::quitRequested() && !engine.stopRequested()) {
        auto frameStart = std::chrono::steady_clock::now();
        PumpEvents(engine);
        engine.RunFrame();
        ++frames;
        if (options_.frames >= 0 && frames >= options_.frames) break;
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (options_.runForSeconds >= 0 && elapsed >= options_.runForSeconds) break;
        // Pace to the target frame rate (60 when unset, so that a headless run does not spin).
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        auto budget = std::chrono::duration<double>(1.0 / fps);
        auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    Log::Info("[AppHost] Quitting after " + std::to_string(frames) + " frames");
    engine.SendApplicationQuit();
    if (callbacks.quitting) callbacks.quitting();
    return 0;
}

}  // namespace engine
