/*
 * Loads, shows and replaces rewarded adverts, one per placement key. PreloadAd creates an advert
 * and wires its callbacks, each of which is posted to the main thread and ends in one of the
 * Handle methods; these move the advert from preloadingList to preloadedList, take it out once it
 * opens, destroy it when it closes and have ReloadLater fetch the next. adUnitIdRewardedAdDict
 * holds the advert through all these phases, by ad unit id. Work that finishes later checks
 * alive_, which Teardown drops, before it touches the manager.
 */
#include "services/RewardedAdManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/rx/Factories.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/ActionExtensions.h"
#include "services/IRewardedAdSdk.h"
#include "services/PrivacyAPI.h"
#include "services/RewardedAdPlatform.h"

#include <mutex>
#include <utility>

namespace plyfold {

namespace {

constexpr const char* kTag = "[AdManager] ";
// The key that takes the place of each placement name while debugUseTestAdUnitId is on.
const std::string kTestPlacement = "test";

std::mutex g_reachabilityMutex;
std::function<bool()> g_reachable;

// Wraps an event of the manager as an observable. The manager is looked up on subscribing: without
// one the subscriber gets an empty Disposable and no values, also if a manager is created
// afterwards. The sender is dropped and only the arguments are passed on.
template <class Args>
engine::rx::Observable<Args> EventOfInstance(engine::EventHandler<IRewardedAd, Args> RewardedAdManager::*event) {
    return engine::rx::Create<Args>([event](engine::rx::ObserverPtr<Args> observer) {
        RewardedAdManager* ads = RewardedAdManager::Instance();
        if (!ads) return engine::rx::Disposable();
        const auto token = (ads->*event).Add([observer](IRewardedAd*, const Args& args) { observer->OnNext(args); });
        engine::Ref<RewardedAdManager> manager(ads);
        return engine::rx::Disposable([manager, event, token] {
            // A subscription can be disposed of after its manager has gone, so the reference is
            // tested before the handler is removed.
            if (manager) (manager.get()->*event).Remove(token);
        });
    });
}

// Loads the next advert after the current one closed, in the next frame or after the given
// seconds. The strings are taken by value because the caller has returned by the time the
// coroutine goes on.
engine::Task<void> ReloadLater(std::weak_ptr<bool> alive, RewardedAdManager* manager, std::string placement, bool delayed,
                               int seconds) {
    if (delayed) {
        co_await engine::Delay(seconds);
    } else {
        co_await engine::NextFrame();
    }
    // Must come before any use of the manager pointer, which may have become invalid during the
    // wait.
    if (alive.expired()) co_return;
    if (!RewardedAdManager::IsNetworkReachable()) {
        engine::Log::Info(std::string(kTag) + "No connection: " + placement + " is not loaded again until asked.");
        co_return;
    }
    manager->PreloadAd(placement, false);
}

}  // namespace

RewardedAdErrorArgs::RewardedAdErrorArgs(std::string placement, int code, std::string message, std::shared_ptr<IRewardedAd> ad)
    : PlacementId(std::move(placement)), Code(code), Message(std::move(message)), ad(std::move(ad)) {}

// For errors that have no code of the network's: the code is then 0.
RewardedAdErrorArgs::RewardedAdErrorArgs(std::string placement, std::string message, std::shared_ptr<IRewardedAd> ad)
    : RewardedAdErrorArgs(std::move(placement), 0, std::move(message), std::move(ad)) {}

// Replaces the connection check; an empty function brings back the default, which takes the
// network as reachable.
void RewardedAdManager::SetReachability(std::function<bool()> reachable) {
    std::lock_guard lock(g_reachabilityMutex);
    g_reachable = std::move(reachable);
}

bool RewardedAdManager::IsNetworkReachable() {
    // The function is copied under the lock and called outside it. A slow check therefore blocks
    // nobody, and one that calls SetReachability itself does not deadlock on the mutex.
    std::function<bool()> reachable;
    {
        std::lock_guard lock(g_reachabilityMutex);
        reachable = g_reachable;
    }
    return !reachable || reachable();
}

// The base class runs first because it may destroy this object as a duplicate, which must not
// initialise the advertising network again. If no network is active, sdk_ stays null and PreloadAd
// does nothing.
void RewardedAdManager::OnCreated() {
    Singleton<RewardedAdManager>::OnCreated();
    if (IsDestroyed()) return;  // a second manager goes at once
    sdk_ = RewardedAdPlatform::Active();
    if (sdk_) sdk_->Initialize([] { engine::Log::Info(std::string(kTag) + "Advertising network initialised."); });
}

void RewardedAdManager::Teardown() {
    // No callback of an advert may reach a manager that is gone; the adverts go with it.
    alive_.reset();
    // The same advert is normally listed twice, for example in the ad unit map and in
    // preloadingList while it loads. The set makes sure that Destroy is called once for each.
    std::set<IRewardedAd*> destroyed;
    for (auto* list : {&adUnitIdRewardedAdDict, &preloadingList, &preloadedList})
        for (auto& [key, ad] : *list)
            if (ad && destroyed.insert(ad.get()).second) ad->Destroy();
    adUnitIdRewardedAdDict.clear();
    preloadingList.clear();
    preloadedList.clear();
    autoStartKeys_.clear();
}

// The lists and autoStartKeys_ are indexed by this key, not by the caller's name. In test mode all
// placements share one key, so after preloading "shop", a preload of "bonus" finds "test" taken
// and returns.
std::string RewardedAdManager::Key(const std::string& placement) const {
    return debugUseTestAdUnitId ? kTestPlacement : placement;
}

// Empty without placement settings, and PreloadAd then loads nothing.
std::string RewardedAdManager::AdUnitIdOf(const std::string& key) const {
    return placementSettingsAndroid ? placementSettingsAndroid->AdUnitIdOf(key) : std::string();
}

bool RewardedAdManager::IsPlacementAdReady(const std::string& placement) const {
    return preloadedList.contains(Key(placement));
}

// Starts loading an advert unless one is already loading or loaded under the key. It returns at
// once; the result arrives through didPreload or didFailPreload. With autoStart the advert is
// shown as soon as it has loaded, unless CancelAutoStart comes first.
void RewardedAdManager::PreloadAd(const std::string& placement, bool autoStart) {
    engine::Log::Info(std::string(kTag) + "PreloadAd " + placement);
    const std::string key = Key(placement);
    if (preloadingList.contains(key) || preloadedList.contains(key)) {
        engine::Log::Info(std::string(kTag) + "Already preloading " + key);
        return;
    }
    const std::string adUnitId = AdUnitIdOf(key);
    if (adUnitId.empty() || !sdk_) return;
    std::shared_ptr<IRewardedAd> ad = sdk_->CreateRewardedAd(adUnitId);
    if (!ad) return;
    adUnitIdRewardedAdDict[adUnitId] = ad;

    // Every callback carries this advert and the caller's placement. The network may call on a
    // thread of its own: the callback touches nothing of the manager there, it only hands the
    // handler to the main thread, which runs it if the manager is still there.
    std::weak_ptr<IRewardedAd> weakAd = ad;
    auto args = [placement, weakAd] { return AdEventArgs{placement, true, weakAd.lock()}; };
    auto error = [placement, weakAd](const AdError& e) { return AdErrorArgs(placement, e.code, e.message, weakAd.lock()); };
    // Wraps a handler so that it runs on the main thread, and only while alive_ still exists.
    // Without an engine there is no queue to post to and the handler runs at once, inside the
    // callback.
    auto onMainThread = [alive = std::weak_ptr<bool>(alive_), self = this,
                         host = engine::Engine::CurrentOrNull()](std::function<void(RewardedAdManager&)> work) {
        auto run = [alive, self, work = std::move(work)] {
            if (!alive.expired()) work(*self);  // Teardown runs on the main thread too
        };
        if (host) {
            host->Post(std::move(run));
        } else {
            run();
        }
    };
    IRewardedAd::Callbacks callbacks;
    callbacks.loaded = [onMainThread, args, key] {
        // Erasing the key both answers whether a start was wanted and uses the wish up. This
        // happens on the main thread when the handler runs, so a CancelAutoStart made before that
        // still counts.
        onMainThread([args, key](RewardedAdManager& m) { m.HandleDidPreload(args(), m.autoStartKeys_.erase(key) > 0); });
    };
    callbacks.failedToLoad = [onMainThread, error](const AdError& e) {
        // The error arrives by reference, so its arguments are built here, before posting, and not
        // in the handler. They also hold the advert itself, which keeps it alive until the handler
        // is done.
        onMainThread([args = error(e)](RewardedAdManager& m) { m.HandleDidFailToPreload(args); });
    };
    callbacks.opening = [onMainThread, args] { onMainThread([args](RewardedAdManager& m) { m.HandleDidStart(args()); }); };
    callbacks.failedToShow = [onMainThread, error](const AdError& e) {
        onMainThread([args = error(e)](RewardedAdManager& m) { m.HandleDidFailToStart(args); });
    };
    callbacks.userEarnedReward = [onMainThread, args](const AdReward&) {
        onMainThread([args](RewardedAdManager& m) { m.HandleDidConfirmReward(args()); });
    };
    callbacks.closed = [onMainThread, args] { onMainThread([args](RewardedAdManager& m) { m.HandleDidStop(args()); }); };
    ad->SetCallbacks(std::move(callbacks));

    // Both entries must be in place before LoadAd: a callback that runs straight through, as
    // happens without an engine, looks for them. Added afterwards, the key would stay in
    // preloadingList and block later preloads.
    preloadingList[key] = ad;
    if (autoStart) autoStartKeys_.insert(key);
    AdRequest request;
    // Only a "No" withholds personalisation: the player has not been asked otherwise.
    request.nonPersonalized = PrivacyAPI::GetConsentState(PrivacyAPI::AdsKey) == PrivacyAPI::ConsentState::No;
    engine::Log::Info(std::string(kTag) + "Loading " + key + " (ad unit " + adUnitId + ")" +
                      (request.nonPersonalized ? ", not personalised" : ""));
    ad->LoadAd(request);
    ActionExtensions::SafeInvoke(didStartPreload, ad.get(), AdEventArgs{placement, true, ad});
}

// Moves a loaded advert to the ready list, shows it if that was asked for, and then tells the
// listeners. The advert can be gone by now, because the callback held it weakly; nothing is done
// then.
void RewardedAdManager::HandleDidPreload(const AdEventArgs& args, bool autoStart) {
    if (!args.ad || !args.ad->IsLoaded()) return;
    const std::string key = Key(args.PlacementId);
    engine::Log::Info(std::string(kTag) + "Preloaded " + args.PlacementId);
    preloadingList.erase(key);
    if (preloadedList.contains(key)) {
        DestroyRewardedAd(key, args.ad, true);
        engine::Log::Error(std::string(kTag) + "Duplicate preload :" + args.PlacementId);
        return;
    }
    // Has to come before StartAd, which looks for the advert in this list and would otherwise
    // begin another preload.
    preloadedList[key] = args.ad;
    if (autoStart) {
        engine::Log::Info(std::string(kTag) + "Auto start " + args.PlacementId);
        StartAd(args.PlacementId);
    }
    ActionExtensions::SafeInvoke(didPreload, args.ad.get(), args);
}

// Frees the key before the event is raised, so a listener can call PreloadAd again right from its
// handler. The arguments still hold the advert, so the sender pointer stays valid after Destroy.
void RewardedAdManager::HandleDidFailToPreload(const AdErrorArgs& args) {
    const std::string key = Key(args.PlacementId);
    engine::Log::Info(std::string(kTag) + "Preload failed " + args.PlacementId + ": " + args.Message + " (code " +
                      std::to_string(args.Code) + ", ad unit " + AdUnitIdOf(key) + ")");
    DestroyRewardedAd(key, args.ad, true);
    ActionExtensions::SafeInvoke(didFailPreload, args.ad.get(), args);
}

// Shows the advert if it is ready, otherwise asks for a preload that starts it by itself. The
// advert leaves the ready list in HandleDidStart, when the network reports it open, and not here.
void RewardedAdManager::StartAd(const std::string& placement) {
    const std::string key = Key(placement);
    engine::Log::Info(std::string(kTag) + "StartAd " + key);
    if (auto loaded = preloadedList.find(key); loaded != preloadedList.end()) {
        engine::Log::Info(std::string(kTag) + "Showing " + key);
        // A copy on purpose: Show may lead to callbacks that erase the list entry, and the advert
        // must outlive the call.
        std::shared_ptr<IRewardedAd> ad = loaded->second;
        ad->Show();
        return;
    }
    engine::Log::Info(std::string(kTag) + "Not ready: " + key);
    PreloadAd(placement, true);
}

// Withdraws only the wish to show: the load goes on and the advert is kept as ready.
void RewardedAdManager::CancelAutoStart(const std::string& placement) {
    if (autoStartKeys_.erase(Key(placement)) > 0)
        engine::Log::Info(std::string(kTag) + placement + " is no longer shown when it loads.");
}

// An advert is good for one showing, so it leaves the lists and IsPlacementAdReady turns false.
// The ad unit map still holds it, which keeps it alive while it shows and lets StopAd find it.
void RewardedAdManager::HandleDidStart(const AdEventArgs& args) {
    const std::string key = Key(args.PlacementId);
    engine::Log::Info(std::string(kTag) + "Started " + args.PlacementId);
    preloadingList.erase(key);
    preloadedList.erase(key);
    ActionExtensions::SafeInvoke(didStart, args.ad.get(), args);
    isAdShowing = true;
}

// An advert that could not be shown is destroyed and taken off the lists, so the next StartAd
// loads a fresh one instead of trying the same one again.
void RewardedAdManager::HandleDidFailToStart(const AdErrorArgs& args) {
    engine::Log::Info(std::string(kTag) + "Start failed " + args.PlacementId + ": " + args.Message + " (code " +
                      std::to_string(args.Code) + ")");
    isAdShowing = false;
    DestroyRewardedAd(Key(args.PlacementId), args.ad, true);
    ActionExtensions::SafeInvoke(didFailToStart, args.ad.get(), args);
}

void RewardedAdManager::HandleDidConfirmReward(const AdEventArgs& args) {
    engine::Log::Info(std::string(kTag) + "Reward confirmed " + args.PlacementId);
    ActionExtensions::SafeInvoke(didConfirmReward, args.ad.get(), args);
    isAdShowing = false;
}

void RewardedAdManager::HandleDidStop(const AdEventArgs& args) {
    engine::Log::Info(std::string(kTag) + "Stopped " + args.PlacementId);
    // Cleared before didStop is raised, so listeners already see that no advert is showing.
    isAdShowing = false;
    ActionExtensions::SafeInvoke(didStop, args.ad.get(), args);
    // The lists are left alone because HandleDidStart has already taken this advert out; an entry
    // under the key now would belong to another one.
    DestroyRewardedAd(Key(args.PlacementId), args.ad, false);
    ReloadLater(alive_, this, args.PlacementId, debugTimeToPreload, debugPreloadTime).Forget();
}

// Looks in the ad unit map and not in the lists, so it finds an advert whether it is loading,
// ready or showing. An unknown placement is ignored. No event is raised here.
void RewardedAdManager::StopAd(const std::string& placement) {
    const std::string key = Key(placement);
    auto found = adUnitIdRewardedAdDict.find(AdUnitIdOf(key));
    if (found == adUnitIdRewardedAdDict.end()) return;
    engine::Log::Info(std::string(kTag) + "StopAd " + placement);
    DestroyRewardedAd(key, found->second, true);
    isAdShowing = false;
}

void RewardedAdManager::DebugClearCache() {
    preloadingList.clear();
    preloadedList.clear();
    autoStartKeys_.clear();
}

// Expects a key from Key(), not a caller's placement name. With removeFromLists the key is also
// free for a new preload, and a pending automatic start is dropped.
void RewardedAdManager::DestroyRewardedAd(const std::string& placement, const std::shared_ptr<IRewardedAd>& ad,
                                          bool removeFromLists) {
    std::shared_ptr<IRewardedAd> keep = ad;  // the entries below may hold the last reference
    // StopAd passes the very map entry that is erased here, so from this line on `ad` may refer to
    // nothing and only `keep` can be used.
    adUnitIdRewardedAdDict.erase(AdUnitIdOf(placement));
    if (removeFromLists) {
        preloadingList.erase(placement);
        preloadedList.erase(placement);
        autoStartKeys_.erase(placement);
    }
    if (keep) keep->Destroy();
}

// This and the accessors below differ only in the event they name; EventOfInstance does the
// subscribing and the clean-up.
engine::rx::Observable<RewardedAdEventArgs> RewardedAdManager::didStartPreloadAsObservable() {
    return EventOfInstance(&RewardedAdManager::didStartPreload);
}
engine::rx::Observable<RewardedAdEventArgs> RewardedAdManager::didPreloadAsObservable() {
    return EventOfInstance(&RewardedAdManager::didPreload);
}
engine::rx::Observable<RewardedAdEventArgs> RewardedAdManager::didStartAsObservable() {
    return EventOfInstance(&RewardedAdManager::didStart);
}
engine::rx::Observable<RewardedAdErrorArgs> RewardedAdManager::didFailToStartAsObservable() {
    return EventOfInstance(&RewardedAdManager::didFailToStart);
}
engine::rx::Observable<RewardedAdEventArgs> RewardedAdManager::didStopAsObservable() {
    return EventOfInstance(&RewardedAdManager::didStop);
}
engine::rx::Observable<RewardedAdErrorArgs> RewardedAdManager::didFailPreloadAsObservable() {
    return EventOfInstance(&RewardedAdManager::didFailPreload);
}
engine::rx::Observable<RewardedAdErrorArgs> RewardedAdManager::didFailRewardAsObservable() {
    return EventOfInstance(&RewardedAdManager::didFailReward);
}
engine::rx::Observable<RewardedAdEventArgs> RewardedAdManager::didConfirmRewardAsObservable() {
    return EventOfInstance(&RewardedAdManager::didConfirmReward);
}

}  // namespace plyfold
