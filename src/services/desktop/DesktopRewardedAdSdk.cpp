#include "services/desktop/DesktopRewardedAdSdk.h"

#include "engine/core/Log.h"
#include "services/desktop/DesktopRewardedAd.h"

#include <utility>

namespace plyfold {

DesktopRewardedAdSdk::DesktopRewardedAdSdk(DesktopAdvertSettings settings) : settings(std::move(settings)) {}

void DesktopRewardedAdSdk::Initialize(std::function<void()> onComplete) {
    // Only the log line is limited to the first call; onComplete runs on each call, before
    // Initialize returns.
    if (!initialized_) engine::Log::Info("[DesktopAdverts] Stand-in advertising network started.");
    initialized_ = true;
    if (onComplete) onComplete();
}

std::shared_ptr<IRewardedAd> DesktopRewardedAdSdk::CreateRewardedAd(const std::string& adUnitId) {
    // Shared ownership is required, since the advert's coroutines rely on weak_from_this.
    return std::make_shared<DesktopRewardedAd>(adUnitId, weak_from_this());
}

}  // namespace plyfold
