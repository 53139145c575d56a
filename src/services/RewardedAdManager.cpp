#include "services/RewardedAdManager.h"

#include "engine/core/Log.h"
#include "engine/rx/Factories.h"

namespace plyfold {

void RewardedAdManager::PreloadAd(const std::string& placement) {
    // The desktop has no advertising service: the request is only noted.
    engine::Log::Info("[RewardedAdManager] PreloadAd " + placement);
}

namespace {

using Args = RewardedAdManager::AdEventArgs;

// Attaches to the event of the manager current when subscribed and detaches with the subscription.
engine::rx::Observable<Args> EventOfInstance(engine::rx::Subject<Args> RewardedAdManager::*event) {
    return engine::rx::Create<Args>([event](engine::rx::ObserverPtr<Args> observer) {
        RewardedAdManager* ads = RewardedAdManager::Instance();
        if (!ads) return engine::rx::Disposable();
        return (ads->*event).Subscribe([observer](const Args& args) { observer->OnNext(args); });
    });
}

}  // namespace

engine::rx::Observable<Args> RewardedAdManager::didPreloadAsObservable() { return EventOfInstance(&RewardedAdManager::didPreload); }

engine::rx::Observable<Args> RewardedAdManager::didStartAsObservable() { return EventOfInstance(&RewardedAdManager::didStart); }

void RewardedAdManager::PreloadAd(const std::string& placement, bool autoStart) {
    if (preloadedList_.contains(placement)) {
        engine::Log::Info("[AdManager] Already preloading " + placement);
        return;
    }
    (void)autoStart;
    PreloadAd(placement);
}

void RewardedAdManager::HandleDidPreload(const AdEventArgs& args) {
    engine::Log::Info("[AdManager] Preloaded " + args.PlacementId);
    if (!preloadedList_.insert(args.PlacementId).second) {
        engine::Log::Error("[AdManager] Duplicate preload :" + args.PlacementId);
        return;
    }
    didPreload.OnNext(args);
}

void RewardedAdManager::HandleDidStart(const AdEventArgs& args) {
    engine::Log::Info("[AdManager] Started " + args.PlacementId);
    preloadedList_.erase(args.PlacementId);
    didStart.OnNext(args);
}

}  // namespace plyfold
