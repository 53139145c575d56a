#pragma once

#include "services/IRewardedAdSdk.h"

#include <functional>
#include <memory>

namespace plyfold {

// The platform's advertising network: made on first use and kept for the process. Builds without
// a network of their own get the desktop stand-in (DesktopRewardedAdSdk, with its settings from
// the data folder and the environment); a phone build or a test installs its own factory.
class RewardedAdPlatform {
public:
    using Factory = std::function<std::shared_ptr<IRewardedAdSdk>()>;

    static std::shared_ptr<IRewardedAdSdk> Active();
    // Replaces how the network is made (an empty factory restores the desktop stand-in) and
    // forgets the one made before.
    static void SetFactory(Factory factory);
};

}  // namespace plyfold
