/*
 * Hands out one shared advertising network per process, building it on first request under a mutex
 * that also covers replacing the factory.
 */
#include "services/RewardedAdPlatform.h"

#include "services/desktop/DesktopAdvertSettings.h"
#include "services/desktop/DesktopRewardedAdSdk.h"

#include <mutex>
#include <utility>

namespace plyfold {

namespace {

std::mutex g_mutex;
RewardedAdPlatform::Factory g_factory;
std::shared_ptr<IRewardedAdSdk> g_active;

}  // namespace

std::shared_ptr<IRewardedAdSdk> RewardedAdPlatform::Active() {
    std::lock_guard lock(g_mutex);
    if (!g_active) {
        // The factory runs with g_mutex held, so it must not call back into Active or SetFactory.
        g_active = g_factory ? g_factory() : std::make_shared<DesktopRewardedAdSdk>(DesktopAdvertSettings::Read());
    }
    return g_active;
}

void RewardedAdPlatform::SetFactory(Factory factory) {
    std::lock_guard lock(g_mutex);
    g_factory = std::move(factory);
    g_active.reset();
}

}  // namespace plyfold
