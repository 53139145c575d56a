/*
 * Keeps process-wide application state: low-memory listeners, a quit request and the way out to
 * the system's address opener. One mutex guards the listener list and the token counter, and it is
 * released before a listener runs. The quit request is a bare flag that stays set until it is
 * reset. Addresses pass a scheme check first, then go to an installed handler or, without one, to
 * a spawned xdg-open.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <vector>

extern char** environ;

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::pair<int, std::function<void()>>> g_lowMemory;
int g_next = 1;
// This type may be written from a signal handler, which a mutex or a std::function may not.
volatile std::sig_atomic_t g_quit = 0;
std::function<bool(const std::string&)> g_openUrl;

bool IsAllowedAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "market://"})
        if (url.rfind(scheme, 0) == 0) return url.find_first_of("\r\n") == std::string::npos;
    return false;
}
}  // namespace

int Application::AddLowMemoryListener(std::function<void()> listener) {
    std::lock_guard lock(g_mutex);
    // The stored token and the returned one are the same number: the first call stores 1, returns
    // 1 and leaves 2 for the next.
    g_lowMemory.emplace_back(g_next, std::move(listener));
    return g_next++;
}

// An unknown or already removed token changes nothing.
void Application::RemoveLowMemoryListener(int token) {
    std::lock_guard lock(g_mutex);
    std::erase_if(g_lowMemory, [token](auto& p) { return p.first == token; });
}

void Application::RaiseLowMemory() {
    // The calls run on copies without the lock, so a listener may add or remove listeners without
    // a deadlock. One removed after the copy was made is still called this time.
    std::vector<std::function<void()>> listeners;
    {
        std::lock_guard lock(g_mutex);
        for (auto& [t, l] : g_lowMemory) listeners.push_back(l);
    }
    for (auto& l : listeners) l();
}

void Application::Quit() { g_quit = 1; }
bool Application::quitRequested() { return g_quit != 0; }
void Application::ResetQuitRequest() { g_quit = 0; }

void Application::SetOpenURLHandler(std::function<bool(const std::string&)> handler) { g_openUrl = std::move(handler); }

bool Application::OpenURL(const std::string& url) {
    // The check comes before the handler, so the handler too sees only accepted addresses.
    if (!IsAllowedAddress(url)) {
        Log::Warning("[Application] Not opening an address of an unknown kind: " + url);
        return false;
    }
    if (g_openUrl) return g_openUrl(url);
    Log::Info("[Application] OpenURL " + url);
    pid_t pid = 0;
    char opener[] = "xdg-open";
    // The argument list takes mutable strings, hence the copies, and ends with a null pointer.
    std::string arg = url;
    char* argv[] = {opener, arg.data(), nullptr};
    // Success means that the opener was started, not that it could open the address.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    return true;
}

std::string Application::version() { return PLYFOLD_VERSION; }
std::string Application::identifier() { return "com.plyfold.game"; }
std::string Application::buildGUID() { return PLYFOLD_BUILD_GUID; }

}  // namespace engine
