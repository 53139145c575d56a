#pragma once

#include "engine/core/Event.h"
#include "engine/rx/Observable.h"
#include "foundation/Singleton.h"
#include "services/AdPlacementSettings.h"
#include "services/IAdManager.h"
#include "services/IRewardedAd.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace plyfold {

class IRewardedAdSdk;

struct RewardedAdEventArgs {
    // The placement the caller asked for (never the test placement).
    std::string PlacementId;
    bool Availability = true;
    std::shared_ptr<IRewardedAd> ad;
};

struct RewardedAdErrorArgs {
    RewardedAdErrorArgs() = default;
    RewardedAdErrorArgs(std::string placement, int code, std::string message, std::shared_ptr<IRewardedAd> ad);
    RewardedAdErrorArgs(std::string placement, std::string message, std::shared_ptr<IRewardedAd> ad);

    std::string PlacementId;
    int Code = 0;
    std::string Message;
    std::shared_ptr<IRewardedAd> ad;
    // The network's own error record; left empty.
    std::any sdkErrorArgs;
};

// The one gateway to the rewarded-video advertising network. Features name a placement
// ("offline"); the manager keeps at most one advert per placement, loads it ahead of need, shows
// it, destroys it after use, loads the next one a frame after a close, and reports every step as
// an event on the main thread. A player who declined personalised adverts ("Ads" consent No)
// gets requests for adverts that are not personalised.
//
// Per placement: absent, loading (preloadingList), loaded (preloadedList), showing (neither,
// isAdShowing), and absent again when the advert fails or closes.
class RewardedAdManager : public Singleton<RewardedAdManager>,
                          public IAdManager<RewardedAdEventArgs, RewardedAdErrorArgs> {
public:
    using AdEventArgs = RewardedAdEventArgs;
    using AdErrorArgs = RewardedAdErrorArgs;
    using AdEvent = engine::EventHandler<IRewardedAd, AdEventArgs>;
    using AdErrorEvent = engine::EventHandler<IRewardedAd, AdErrorArgs>;

    // A load went to the network.
    AdEvent didStartPreload;
    // An advert finished loading and is filed as loaded.
    AdEvent didPreload;
    // An advert opened full screen.
    AdEvent didStart;
    AdErrorEvent didFailToStart;
    // An advert was closed.
    AdEvent didStop;
    AdErrorEvent didFailPreload;
    // Never raised here; part of the gateway's events.
    AdErrorEvent didFailReward;
    // The network reported that the player earned the reward.
    AdEvent didConfirmReward;

    // Authored in the main scene; a manager made on demand has none and loads nothing.
    std::shared_ptr<AdPlacementSettings> placementSettingsAndroid;
    const AdPlacementSettings* placementSettings() const { return placementSettingsAndroid.get(); }

    // An advert is on screen (the back key waits meanwhile).
    bool isAdShowing = false;
    // Test mode: every placement is served by the placement "test".
    bool debugUseTestAdUnitId = false;
    // Reload after debugPreloadTime seconds instead of the next frame.
    bool debugTimeToPreload = false;
    int debugPreloadTime = 5;

    // Whether the device reports a network connection, asked before the reload after a close.
    // The platform's answer belongs here; the default answers yes (the desktop's stand-in
    // network needs none).
    static void SetReachability(std::function<bool()> reachable);
    static bool IsNetworkReachable();

    // ---- the gateway ----
    bool IsPlacementAdReady(const std::string& placement) const override;
    void PreloadAd(const std::string& placement) override { PreloadAd(placement, false); }
    // With autoStart the advert shows as soon as this load completes.
    void PreloadAd(const std::string& placement, bool autoStart);
    // Shows the loaded advert, or asks for a load that shows it once loaded.
    void StartAd(const std::string& placement) override;
    // Destroys the placement's advert whatever its state; nothing without one.
    void StopAd(const std::string& placement) override;
    // Forgets every load and loaded advert without destroying any (a developer operation).
    void DebugClearCache();
    // The placement keeps its running load, but its advert is no longer shown when it arrives:
    // it waits as loaded for the next request. Nothing when the load does not show on arrival.
    void CancelAutoStart(const std::string& placement);

    Token add_didPreload(EventCallback handler) override { return didPreload.Add(std::move(handler)); }
    void remove_didPreload(Token token) override { didPreload.Remove(token); }
    Token add_didStart(EventCallback handler) override { return didStart.Add(std::move(handler)); }
    void remove_didStart(Token token) override { didStart.Remove(token); }
    Token add_didFailToStart(ErrorCallback handler) override { return didFailToStart.Add(std::move(handler)); }
    void remove_didFailToStart(Token token) override { didFailToStart.Remove(token); }
    Token add_didStop(EventCallback handler) override { return didStop.Add(std::move(handler)); }
    void remove_didStop(Token token) override { didStop.Remove(token); }
    Token add_didFailPreload(ErrorCallback handler) override { return didFailPreload.Add(std::move(handler)); }
    void remove_didFailPreload(Token token) override { didFailPreload.Remove(token); }
    Token add_didFailReward(ErrorCallback handler) override { return didFailReward.Add(std::move(handler)); }
    void remove_didFailReward(Token token) override { didFailReward.Remove(token); }
    Token add_didConfirmReward(EventCallback handler) override { return didConfirmReward.Add(std::move(handler)); }
    void remove_didConfirmReward(Token token) override { didConfirmReward.Remove(token); }

    // The events of the manager current at subscription time, without the sender; detached when
    // the subscription ends.
    static engine::rx::Observable<AdEventArgs> didStartPreloadAsObservable();
    static engine::rx::Observable<AdEventArgs> didPreloadAsObservable();
    static engine::rx::Observable<AdEventArgs> didStartAsObservable();
    static engine::rx::Observable<AdErrorArgs> didFailToStartAsObservable();
    static engine::rx::Observable<AdEventArgs> didStopAsObservable();
    static engine::rx::Observable<AdErrorArgs> didFailPreloadAsObservable();
    static engine::rx::Observable<AdErrorArgs> didFailRewardAsObservable();
    static engine::rx::Observable<AdEventArgs> didConfirmRewardAsObservable();

    // The network's callbacks, on the main thread.
    void HandleDidPreload(const AdEventArgs& args, bool autoStart);
    void HandleDidFailToPreload(const AdErrorArgs& args);
    void HandleDidStart(const AdEventArgs& args);
    void HandleDidFailToStart(const AdErrorArgs& args);
    void HandleDidConfirmReward(const AdEventArgs& args);
    void HandleDidStop(const AdEventArgs& args);

    // Inspection.
    bool IsPreloading(const std::string& placement) const { return preloadingList.contains(Key(placement)); }
    size_t AdvertCount() const { return adUnitIdRewardedAdDict.size(); }

    template <class V>
    void Fields(V& v) {
        v.Field("placementSettingsAndroid", placementSettingsAndroid);
        v.Field("debugUseTestAdUnitId", debugUseTestAdUnitId);
        v.Field("debugTimeToPreload", debugTimeToPreload);
        v.Field("debugPreloadTime", debugPreloadTime);
    }

protected:
    void OnCreated() override;
    void Teardown() override;

private:
    // The key of the placement dictionaries: the placement, or "test" in test mode.
    std::string Key(const std::string& placement) const;
    std::string AdUnitIdOf(const std::string& key) const;
    void DestroyRewardedAd(const std::string& placement, const std::shared_ptr<IRewardedAd>& ad, bool removeFromLists);

    std::shared_ptr<IRewardedAdSdk> sdk_;
    std::map<std::string, std::shared_ptr<IRewardedAd>> preloadingList;
    std::map<std::string, std::shared_ptr<IRewardedAd>> preloadedList;
    std::map<std::string, std::shared_ptr<IRewardedAd>> adUnitIdRewardedAdDict;
    // Keys whose running load shows its advert on arrival.
    std::set<std::string> autoStartKeys_;
    // Cut by Teardown, so a callback that arrives after the manager is gone finds nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plyfold
