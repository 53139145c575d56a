/*
 * Keeps one active client and one factory for the whole process, both guarded by the same mutex.
 * Activate replaces the active client, and callers share its ownership, so a replaced client lives
 * until its last holder lets go.
 */
#include "data/cloud/SavedGamesPlatform.h"

#include "data/cloud/DesktopSavedGamesService.h"

#include <mutex>
#include <utility>

namespace plyfold {

namespace {

std::mutex g_mutex;
SavedGamesPlatform::Factory g_factory;
std::shared_ptr<ISavedGamesService> g_active;

}  // namespace

std::shared_ptr<ISavedGamesService> SavedGamesPlatform::Activate(const SavedGamesClientConfiguration& configuration) {
    std::lock_guard lock(g_mutex);
    // The factory runs with the lock held, so it must not call back into this class: std::mutex is
    // not recursive.
    if (g_factory) {
        g_active = g_factory(configuration);
    } else {
        std::filesystem::path folder = configuration.desktopFolder;
        if (folder.empty()) folder = DesktopSavedGamesService::DefaultFolder();
        g_active = std::make_shared<DesktopSavedGamesService>(folder);
    }
    return g_active;
}

std::shared_ptr<ISavedGamesService> SavedGamesPlatform::Active() {
    std::lock_guard lock(g_mutex);
    return g_active;
}

void SavedGamesPlatform::SetFactory(Factory factory) {
    std::lock_guard lock(g_mutex);
    g_factory = std::move(factory);
    // Without this, Active would keep returning a client made the former way.
    g_active.reset();
}

}  // namespace plyfold
