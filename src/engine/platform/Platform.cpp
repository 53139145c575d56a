/*
 * Holds process-wide facts about the device and the app's folders in file-level variables. Each
 * folder is chosen at its first use and then kept, so later changes of the environment have no
 * effect on it. A folder set by the host before that first use wins over the environment.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::filesystem::path g_dataPath;
std::filesystem::path g_contentPath;
// Headless until the host says otherwise.
bool g_headless = true;
int g_memoryOverride = 0;
}  // namespace

std::filesystem::path Platform::DataPathFromEnvironment() {
    // Taken as it stands, with no "plyfold" added, unlike the choices below.
    if (const char* env = std::getenv("PLYFOLD_DATA_DIR"); env && *env) return env;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "plyfold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "plyfold";
    return std::filesystem::temp_directory_path() / "plyfold";
}

const std::filesystem::path& Platform::PersistentDataPath() {
    std::lock_guard lock(g_mutex);
    // Empty means not chosen yet, so setting an empty path brings back the environment's choice at
    // the next call.
    if (g_dataPath.empty()) {
        g_dataPath = DataPathFromEnvironment();
        std::error_code ec;
        std::filesystem::create_directories(g_dataPath, ec);
        // The path is kept even when creation fails, so the error is logged once and not at each
        // call.
        if (ec) Log::Error("[Platform] Cannot create the data folder " + g_dataPath.string() + ": " + ec.message());
    }
    return g_dataPath;
}

void Platform::SetPersistentDataPath(const std::filesystem::path& path) {
    std::lock_guard lock(g_mutex);
    g_dataPath = path;
    std::error_code ec;
    std::filesystem::create_directories(g_dataPath, ec);
}

const std::filesystem::path& Platform::ContentPath() {
    std::lock_guard lock(g_mutex);
    if (g_contentPath.empty()) {
        if (const char* env = std::getenv("PLYFOLD_CONTENT_DIR"); env && *env)
            g_contentPath = env;
        else
            g_contentPath = PLYFOLD_CONTENT_DIR;
    }
    return g_contentPath;
}

void Platform::SetContentPath(const std::filesystem::path& path) {
    std::lock_guard lock(g_mutex);
    g_contentPath = path;
}

bool Platform::IsHeadless() { return g_headless; }
void Platform::SetHeadless(bool headless) { g_headless = headless; }

bool Platform::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

int Platform::SystemMemorySizeMB() {
    // Zero and negative overrides both fall through to the real size.
    if (g_memoryOverride > 0) return g_memoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 for a value it cannot give; callers then see 0, meaning unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, as the byte count may not fit a 32-bit long: 2097152 pages of
    // 4096 bytes are 8589934592 bytes, which gives 8192 MB.
    return static_cast<int>((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

void Platform::SetSystemMemorySizeOverrideMB(int mb) { g_memoryOverride = mb; }

}  // namespace engine
