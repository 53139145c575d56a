/*
 * Carries a run of the game from command line to shutdown. Parsed options go into the constructor,
 * which applies paths and signal handlers before Run creates the engine; Run then opens a window
 * or falls back to headless, and loops over events, one engine frame, presenting and pacing.
 * Signals and window events don't stop the loop directly: they raise a quit request that it checks
 * between frames. SDL and the window outlive Run and are released by the destructor, so the
 * graphics device can be dropped while its context still exists.
 */
#include "engine/platform/AppHost.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/GraphicsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlGlContext.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageEncoding.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// Interrupts the program at an arbitrary point, so it does no work beyond raising the request;
// saving and teardown happen later on Run's normal path.
extern "C" void OnSignal(int) { Application::Quit(); }

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

}  // namespace

std::string AppHost::Usage() {
    return "Usage: plyfold [options]\n"
           "  --headless          run without a window (the default when there is no display)\n"
           "  --windowed          open a window even if the display check fails\n"
           "  --run-for SECONDS   quit after this much real time\n"
           "  --frames N          quit after N frames\n"
           "  --size WxH          size of the window or of the offscreen screen in pixels\n"
           "  --screenshot FILE   write the last frame as a PNG (with --frames or --run-for)\n"
           "  --scene NAME        start that scene instead of the game's first one\n"
           "  --data-dir DIR      persistent data folder (also PLYFOLD_DATA_DIR)\n"
           "  --content-dir DIR   built-in content folder (also PLYFOLD_CONTENT_DIR)\n"
           "  --help              show this text\n"
           "  plyfold://...       open the game with that link\n"
           "SIGINT and SIGTERM quit at any time, saving the game.\n";
}

bool AppHost::IsDeepLinkArgument(const std::string& argument) {
    const std::string scheme = DeepLinkScheme;
    if (argument.size() <= scheme.size() || argument.size() > 2048) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(argument[i])) != scheme[i]) return false;
    // Handed on to the game as it stands: no blanks or control characters in it.
    for (unsigned char c : argument)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

// Each return without options sets exitCode, 0 for help and 2 for errors; on success it is left
// untouched. Arguments are read left to right and the first problem ends parsing. A repeated flag
// overrides its earlier value, and of --headless and --windowed the last one wins.
std::optional<HostOptions> AppHost::ParseArgs(int argc, char** argv, std::string& message, int& exitCode) {
    HostOptions o;
    o.headless = !HasDisplay();
    // Takes the next argument as the value and advances the caller's index, so the loop doesn't
    // read it again as an option. The value isn't inspected: "--scene --headless" asks for a scene
    // called "--headless".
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
            // The comma expression sets the exit code and then yields the empty result; need() has
            // already filled in the message.
            if (!v) return exitCode = 2, std::nullopt;
            char* end = nullptr;
            o.runForSeconds = std::strtod(v, &end);
            // A leftover character means the text was not wholly a number: "5s" stops at the s and
            // is refused.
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
        } else if (a == "--size") {
            const char* v = need(i, "--size");
            if (!v) return exitCode = 2, std::nullopt;
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // Exactly three conversions must succeed. "640x480" gives 3, while "640x480p" also
            // fills extra, gives 4 and is refused.
            if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 1 || h < 1 ||
                w > 8192 || h > 8192) {
                message = "--size needs WIDTHxHEIGHT, each 1 to 8192\n";
                exitCode = 2;
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--screenshot") {
            const char* v = need(i, "--screenshot");
            if (!v) return exitCode = 2, std::nullopt;
            o.screenshotPath = v;
        } else if (a == "--scene") {
            const char* v = need(i, "--scene");
            if (!v) return exitCode = 2, std::nullopt;
            o.scene = v;
        } else if (a == "--data-dir") {
            const char* v = need(i, "--data-dir");
            if (!v) return exitCode = 2, std::nullopt;
            o.dataDir = v;
        } else if (a == "--content-dir") {
            const char* v = need(i, "--content-dir");
            if (!v) return exitCode = 2, std::nullopt;
            o.contentDir = v;
        } else if (IsDeepLinkArgument(a)) {
            // Unlike the other options, a second link is an error and does not replace the first.
            if (!o.deepLink.empty()) {
                message = "Only one plyfold:// link can be opened\n";
                exitCode = 2;
                return std::nullopt;
            }
            o.deepLink = a;
        } else {
            message = "Unknown option: " + a + "\n" + Usage();
            exitCode = 2;
            return std::nullopt;
        }
    }
    // Both limits start at -1, so this holds when neither was given. Without a limit the loop
    // never marks a frame as the last, and nothing would trigger the screenshot.
    if (!o.screenshotPath.empty() && o.frames < 0 && o.runForSeconds < 0) {
        message = "--screenshot needs --frames or --run-for (the frame written is the last one)\n";
        exitCode = 2;
        return std::nullopt;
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

// The order matters: the text listener calls SDL, so it is removed first, and the window must be
// destroyed before SDL shuts down.
AppHost::~AppHost() {
    if (sdlVideo_) InputManager::SetTextInputListener(nullptr);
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
    // Set before the window is attempted, so the destructor shuts SDL down even if creating the
    // window fails.
    sdlVideo_ = true;
    // SDL reads the GL attributes when it creates the window; setting them afterwards would not
    // affect it.
    SdlGlContext::PrepareWindowAttributes();
    int w = options_.width > 0 ? options_.width : 540, h = options_.height > 0 ? options_.height : 960;
    window_ = SDL_CreateWindow("Plyfold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!window_) {
        Log::Warning(std::string("[AppHost] No window (") + SDL_GetError() + "); running headless.");
        return false;
    }
    // Text entry follows the focused text field: a phone's keyboard shows only then, and on the
    // desktop keys typed outside a field compose nothing.
    InputManager::SetTextInputListener([](bool active) { active ? SDL_StartTextInput() : SDL_StopTextInput(); });
    // SDL can start with text input already on, so it is switched off here unless a field has
    // asked for it by now.
    if (!InputManager::textInputRequested()) SDL_StopTextInput();
    return true;
}

void AppHost::PumpEvents(Engine& engine) {
    if (!sdlVideo_) return;
    SDL_Event e;
    using Event = WindowLifecycle::Event;
    // Passes one window event through the lifecycle state and forwards what comes out. An empty
    // optional means there is nothing to tell the engine, and focus is sent before pause when both
    // are present.
    auto notify = [&](Event event) {
        WindowLifecycle::Notices notices = lifecycle_.On(event);
        if (notices.focused) engine.SendApplicationFocus(*notices.focused);
        if (notices.paused) {
            Log::Info(std::string("[AppHost] ") + (*notices.paused ? "Paused" : "Resumed"));
            engine.SendApplicationPause(*notices.paused);
        }
    };
    while (SDL_PollEvent(&e)) {
        // The input system sees every event first, including those the switch below also acts on.
        SdlInput::Feed(engine.input(), e);
        switch (e.type) {
            case SDL_QUIT:
            // This just records the request: the rest of the queue is still drained and one more
            // frame runs before the loop ends.
            case SDL_APP_TERMINATING: Application::Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: notify(Event::EnteredBackground); break;
            case SDL_APP_DIDENTERFOREGROUND: notify(Event::EnteredForeground); break;
            case SDL_APP_LOWMEMORY: Application::RaiseLowMemory(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: notify(Event::Minimized); break;
                    case SDL_WINDOWEVENT_HIDDEN: notify(Event::Hidden); break;
                    case SDL_WINDOWEVENT_RESTORED: notify(Event::Restored); break;
                    case SDL_WINDOWEVENT_MAXIMIZED: notify(Event::Maximized); break;
                    case SDL_WINDOWEVENT_SHOWN: notify(Event::Shown); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: notify(Event::FocusGained); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: notify(Event::FocusLost); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

int AppHost::Run(const Callbacks& callbacks) {
    // Cleared first: a signal that arrives while the window and the GL context are made (which
    // takes a while on a software renderer) still ends the run.
    Application::ResetQuitRequest();
    if (!options_.headless && !OpenWindow()) {
        // The option and the platform flag change together, so code asking either one gets the
        // same answer after the fallback.
        options_.headless = true;
        Platform::SetHeadless(true);
    }
    Log::Info(std::string("[AppHost] Running ") + (options_.headless ? "headless" : "in a window"));
    // Comes before the backend is installed, because the backend is given the screen's size.
    if (options_.width > 0) Screen::SetSize(options_.width, options_.height);
    GraphicsBackend::Install(window_, glm::ivec2(Screen::width(), Screen::height()));
    if (window_) {
        // The drawable is measured in pixels and can exceed the window's size on a high-density
        // display: a 540 x 960 window at double density has 1080 x 1920 pixels. The screen takes
        // the real figure.
        glm::ivec2 drawable = GraphicsDevice::Current().drawableSize();
        Screen::SetSize(drawable.x, drawable.y);
    }
    EngineOptions eo;
    eo.manualClock = false;
    Engine engine(eo);
    if (callbacks.started) callbacks.started(engine);
    // Taken after the started callback, so setup time does not count towards --run-for.
    auto start = std::chrono::steady_clock::now();
    int64_t frames = 0;
    while (!Application::quitRequested() && !engine.stopRequested()) {
        auto frameStart = std::chrono::steady_clock::now();
        // Events are pumped before the frame so that it already sees the newest input.
        PumpEvents(engine);
        engine.RunFrame();
        ++frames;
        double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Limits are tested after the frame has run, so even a limit of 0 draws one frame. When
        // both limits are given, whichever is reached first ends the run.
        bool last = (options_.frames >= 0 && frames >= options_.frames) ||
                    (options_.runForSeconds >= 0 && elapsed >= options_.runForSeconds);
        // The screenshot is read before the swap, while the back buffer still holds the frame.
        if (last && !options_.screenshotPath.empty()) WriteScreenshot();
        GraphicsDevice::Current().Present();
        if (last) break;
        // Pace to the target frame rate (60 when unset, so that a headless run does not spin).
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        // At 60 frames per second the budget is about 16.7 ms, so a frame that took 10 ms sleeps
        // for about 6.7. A frame over budget does not sleep, and later frames don't make up the
        // lost time.
        auto budget = std::chrono::duration<double>(1.0 / fps);
        auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    Log::Info("[AppHost] Quitting after " + std::to_string(frames) + " frames");
    // The engine gets its quit notice before the host's callback, and both run while the graphics
    // device is still installed.
    engine.SendApplicationQuit();
    if (callbacks.quitting) callbacks.quitting();
    GraphicsDevice::Install(nullptr);  // frees the GL objects while the context still exists
    return 0;
}

bool AppHost::WriteScreenshot() {
    GraphicsDevice& device = GraphicsDevice::Current();
    glm::ivec2 size = device.drawableSize();
    if (!device.drawsPixels())
        Log::Warning("[AppHost] The null device draws nothing: the screenshot is black");
    auto pixels = device.ReadPixels(nullptr, RectInt{0, 0, size.x, size.y});
    // Four bytes per pixel: 100 x 50 needs 20000. Any other count is replaced by a zeroed image of
    // the right size, so the encoder gets a buffer that fits. Widening before multiplying keeps
    // the product out of int range limits.
    if (pixels.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4)
        pixels.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4, 0);
    // A screen has no transparency: what alpha the frame left is not part of the picture.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    auto png = ImageEncoding::EncodeToPNG(size.x, size.y, pixels);
    try {
        // Thrown so that an encoding failure takes the same logged path as a failed write.
        if (png.empty()) throw std::runtime_error("the image could not be encoded");
        AtomicFile::Write(options_.screenshotPath, png);
    } catch (const std::exception& e) {
        Log::Error("[AppHost] Cannot write the screenshot " + options_.screenshotPath + ": " + e.what());
        return false;
    }
    Log::Info("[AppHost] Screenshot " + options_.screenshotPath + " (" + std::to_string(size.x) + " x " +
              std::to_string(size.y) + ")");
    return true;
}

}  // namespace engine
