#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "foundation/Singleton.h"

#include <set>
#include <string>

namespace plyfold {

// The one gateway to the rewarded-video advertising service. The full version loads, shows and
// destroys one advert per placement and reports the SDK's callbacks on the main thread.
class RewardedAdManager : public Singleton<RewardedAdManager> {
public:
    // Starts loading the rewarded advert of the placement (a GlobalVar::AdPlacementId name).
    void PreloadAd(const std::string& placement);

    // ---- readiness and the load and open events (advert buttons follow them) ----

    // What a load or an open tells: the placement the caller asked for.
    struct AdEventArgs {
        std::string PlacementId;
        bool Availability = true;
    };

    // An advert finished loading and is filed as loaded.
    engine::rx::Subject<AdEventArgs> didPreload;
    // An advert opened full screen.
    engine::rx::Subject<AdEventArgs> didStart;

    // The events of the instance current at subscription time, without the sender.
    static engine::rx::Observable<AdEventArgs> didPreloadAsObservable();
    static engine::rx::Observable<AdEventArgs> didStartAsObservable();

    // True exactly when an advert of the placement is loaded and not yet opened.
    bool IsPlacementAdReady(const std::string& placement) const { return preloadedList_.contains(placement); }
    // `autoStart` asks for the advert to be shown once loaded; the desktop has nothing to show.
    void PreloadAd(const std::string& placement, bool autoStart);

    // The advertising layer reports here, on the main thread: a load completed, an advert opened.
    void HandleDidPreload(const AdEventArgs& args);
    void HandleDidStart(const AdEventArgs& args);

private:
    std::set<std::string> preloadedList_;
};

}  // namespace plyfold
