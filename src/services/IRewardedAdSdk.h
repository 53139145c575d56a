#pragma once

#include "services/IRewardedAd.h"

#include <functional>
#include <memory>
#include <string>

namespace plyfold {

// The rewarded-video advertising network as the advert manager uses it. Each platform brings its
// own (RewardedAdPlatform chooses); the desktop build has a stand-in that shows adverts of its own.
class IRewardedAdSdk {
public:
    virtual ~IRewardedAdSdk() = default;

    // Starts the network once; later calls only answer. The callback may come on any thread.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // A new advert object for the ad unit, not yet loaded.
    virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace plyfold
