#pragma once

#include "engine/scene/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "services/IRewardedAd.h"

#include <memory>
#include <string>

namespace plyfold {

class DesktopAdvertPage;
class DesktopRewardedAdSdk;

// One advert of the desktop's stand-in network. A load answers after the settings' load time as
// the settings say; a show opens the advert page, counts the watch time on the real-time clock
// (a game paused by its time scale still plays adverts), then reports the reward and closes by
// itself a moment later. Closing it before the end closes it without a reward. Every callback is
// raised on the main thread, in the frame where it happens.
class DesktopRewardedAd : public IRewardedAd, public std::enable_shared_from_this<DesktopRewardedAd> {
public:
    // Error codes, as a phone network reports them.
    static constexpr int kErrorInternal = 0;
    static constexpr int kErrorNoFill = 3;
    static constexpr int kErrorNotReady = 4;
    static constexpr int kErrorAlreadyShowing = 5;

    enum class State { Created, Loading, Loaded, Showing, Done, Destroyed };

    DesktopRewardedAd(std::string adUnitId, std::weak_ptr<DesktopRewardedAdSdk> sdk);
    ~DesktopRewardedAd() override;

    const std::string& adUnitId() const override { return adUnitId_; }
    void SetCallbacks(Callbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override;
    void Destroy() override;

    // What the player's close control does (the page's button calls it).
    void RequestClose();

    State state() const { return state_; }
    // The request of the last load, as the network got it.
    const AdRequest& lastRequest() const { return request_; }
    DesktopAdvertPage* page() const;

private:
    engine::Task<void> RunLoad(double seconds, int outcome);
    engine::Task<void> RunShow();
    void EndShow();

    std::string adUnitId_;
    std::weak_ptr<DesktopRewardedAdSdk> sdk_;
    Callbacks callbacks_;
    AdRequest request_;
    State state_ = State::Created;
    engine::CancellationTokenSource cancel_;
    engine::Ref<DesktopAdvertPage> page_;
    bool closeRequested_ = false;
};

}  // namespace plyfold
