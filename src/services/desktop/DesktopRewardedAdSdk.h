#pragma once

#include "services/IRewardedAdSdk.h"
#include "services/desktop/DesktopAdvertSettings.h"

#include <memory>
#include <string>

namespace plyfold {

class DesktopRewardedAd;

// The advertising network of the desktop build, which has none: adverts load after a short
// while (or fail, or never answer, as its settings say) and show a page of their own over the
// game, which pays once its countdown has run (DesktopRewardedAd). Everything runs on the main
// thread in the frame loop, so tests drive it with the manual clock.
class DesktopRewardedAdSdk : public IRewardedAdSdk, public std::enable_shared_from_this<DesktopRewardedAdSdk> {
public:
    explicit DesktopRewardedAdSdk(DesktopAdvertSettings settings);

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // Read by each load and show as it starts; tests change them between steps.
    DesktopAdvertSettings settings;

    // The advert on screen; none when none is. One at a time, as on a phone.
    std::shared_ptr<DesktopRewardedAd> showing() const { return showing_.lock(); }

private:
    friend class DesktopRewardedAd;
    std::weak_ptr<DesktopRewardedAd> showing_;
    bool initialized_ = false;
};

}  // namespace plyfold
