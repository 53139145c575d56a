#pragma once

#include <functional>
#include <string>

namespace plyfold {

// What the game asks of the advertising network with a load.
struct AdRequest {
    // The player declined personalised adverts: the network must serve ones that do not use
    // what it knows of them.
    bool nonPersonalized = false;
};

// The network's reason for a failed load or show.
struct AdError {
    int code = 0;
    std::string message;
};

// What watching the advert earned, as the network reports it.
struct AdReward {
    std::string type;
    double amount = 0;
};

// One rewarded advert of the network, made for one ad unit. It is loaded once, shown once and
// destroyed; the callbacks may come on a thread of the network's own, so whoever sets them hands
// them to the main thread. After Destroy no callback comes.
class IRewardedAd {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const AdError&)> failedToShow;
        std::function<void(const AdReward&)> userEarnedReward;
        std::function<void()> closed;
    };

    virtual ~IRewardedAd() = default;

    virtual const std::string& adUnitId() const = 0;
    // Set before LoadAd.
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    // Puts the advert full screen; a failure is told through failedToShow.
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

}  // namespace plyfold
