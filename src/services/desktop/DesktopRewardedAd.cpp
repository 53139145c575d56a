/*
 * Plays one desktop advert through its states Created, Loading, Loaded, Showing and Done, with
 * Destroyed reachable from the others. LoadAd and Show check the state, then start a detached
 * coroutine that does the timing and raises the callbacks. The coroutines hold the advert weakly
 * across waits and test its state again after each one, so it may be destroyed or dropped at any
 * point. The SDK's showing_ pointer, set by Show and cleared by EndShow, keeps a second advert off
 * the screen.
 */
#include "services/desktop/DesktopRewardedAd.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "services/desktop/DesktopAdvertPage.h"
#include "services/desktop/DesktopRewardedAdSdk.h"

#include <utility>

namespace plyfold {

namespace {

constexpr const char* kTag = "[DesktopAdverts] ";

// A callback may destroy the advert, and with it the callbacks: each is called from a copy.
template <class F, class... A>
void Call(const F& callback, A&&... args) {
    if (!callback) return;
    F copy = callback;
    copy(std::forward<A>(args)...);
}

}  // namespace

DesktopRewardedAd::DesktopRewardedAd(std::string adUnitId, std::weak_ptr<DesktopRewardedAdSdk> sdk)
    : adUnitId_(std::move(adUnitId)), sdk_(std::move(sdk)) {}

DesktopRewardedAd::~DesktopRewardedAd() {
    // Wakes a pending load or show wait; the coroutine's weak pointer can no longer be locked by
    // then.
    cancel_.Cancel();
    if (page_) page_->Close();
}

DesktopAdvertPage* DesktopRewardedAd::page() const { return page_.get(); }

void DesktopRewardedAd::LoadAd(const AdRequest& request) {
    // Only a Created advert loads, so a failed or finished one cannot be reused: the caller
    // creates another.
    if (state_ != State::Created) {
        engine::Log::Warning(std::string(kTag) + adUnitId_ + " is loaded once; this load is ignored.");
        return;
    }
    auto sdk = sdk_.lock();
    if (!sdk) return;
    request_ = request;
    state_ = State::Loading;
    engine::Log::Info(std::string(kTag) + "Loading " + adUnitId_ + (request.nonPersonalized ? " (not personalised)" : ""));
    RunLoad(sdk->settings.loadSeconds, static_cast<int>(sdk->settings.loads)).Forget();
}

engine::Task<void> DesktopRewardedAd::RunLoad(double seconds, int outcome) {
    std::weak_ptr<DesktopRewardedAd> weak = weak_from_this();
    const engine::CancellationToken token = cancel_.Token();
    // The state stays Loading and neither callback is raised, so a caller that needs an answer
    // must keep its own timeout.
    if (outcome == static_cast<int>(DesktopAdvertSettings::Loads::Never)) co_return;  // a request the network lost
    co_await engine::Delay(seconds, engine::DelayType::Realtime, token);
    auto self = weak.lock();
    // Destroy during the delay changes the state, and then neither loaded nor failedToLoad is
    // raised.
    if (!self || self->state_ != State::Loading) co_return;
    if (outcome == static_cast<int>(DesktopAdvertSettings::Loads::Fail)) {
        self->state_ = State::Done;
        Call(self->callbacks_.failedToLoad, AdError{kErrorNoFill, "No fill."});
        co_return;
    }
    self->state_ = State::Loaded;
    Call(self->callbacks_.loaded);
}

void DesktopRewardedAd::Show() {
    auto sdk = sdk_.lock();
    if (state_ != State::Loaded || !sdk) {
        Call(callbacks_.failedToShow, AdError{kErrorNotReady, "The advert is not loaded."});
        return;
    }
    if (sdk->showing()) {
        Call(callbacks_.failedToShow, AdError{kErrorAlreadyShowing, "Another advert is on screen."});
        return;
    }
    DesktopAdvertPage* page = DesktopAdvertPage::Open(adUnitId_);
    if (!page) {
        Call(callbacks_.failedToShow, AdError{kErrorInternal, "The advert page could not be shown."});
        return;
    }
    // The refusals above leave the state alone, so an advert turned away while another is showing
    // stays Loaded and can be shown later.
    page_ = page;
    std::weak_ptr<DesktopRewardedAd> weak = weak_from_this();
    // The handler holds the advert weakly, so a click that arrives after the advert has gone does
    // nothing.
    page->closeClicked.Add([weak] {
        if (auto self = weak.lock()) self->RequestClose();
    });
    // Must be set before RunShow, whose loop ends on any other state.
    state_ = State::Showing;
    closeRequested_ = false;
    sdk->showing_ = weak_from_this();
    engine::Log::Info(std::string(kTag) + "Showing " + adUnitId_);
    RunShow().Forget();
}

engine::Task<void> DesktopRewardedAd::RunShow() {
    std::weak_ptr<DesktopRewardedAd> weak = weak_from_this();
    const engine::CancellationToken token = cancel_.Token();
    double watch = 0, afterReward = 0;
    if (auto sdk = sdk_.lock()) {
        watch = sdk->settings.watchSeconds;
        afterReward = sdk->settings.closeAfterRewardSeconds;
    }
    Call(callbacks_.opening);
    // Taken after the opening callback, so time spent in that handler does not count as watched.
    const double start = engine::Time::realtimeSinceStartup();
    bool rewarded = false;
    for (;;) {
        auto self = weak.lock();
        if (!self || self->state_ != State::Showing) co_return;
        const double now = engine::Time::realtimeSinceStartup();
        // Tested before the reward: a close requested by the frame in which the watch time runs
        // out still forfeits it.
        if (self->closeRequested_) break;
        // With watch 5 and afterReward 2, the page counts down from 5, the reward is raised once
        // at 5 seconds, and the loop breaks at 7.
        if (!rewarded && now - start >= watch) {
            rewarded = true;
            engine::Log::Info(std::string(kTag) + adUnitId_ + " watched to the end: the reward is earned.");
            if (self->page_) self->page_->ShowRewardEarned();
            Call(self->callbacks_.userEarnedReward, AdReward{"reward", 1});
            // The reward handler may have called Destroy, which has already ended the show.
            if (self->state_ != State::Showing) co_return;
        }
        if (rewarded && now - start >= watch + afterReward) break;
        if (!rewarded && self->page_) self->page_->ShowSecondsLeft(watch - (now - start));
        // Holding the strong reference across the wait would keep a dropped advert alive until the
        // show ended.
        self.reset();
        co_await engine::NextFrame(token);
    }
    auto self = weak.lock();
    if (!self) co_return;
    if (!rewarded) engine::Log::Info(std::string(kTag) + adUnitId_ + " closed before the end: no reward.");
    // Runs before the closed callback, so that handler can show another advert at once.
    self->EndShow();
    Call(self->callbacks_.closed);
}

void DesktopRewardedAd::RequestClose() {
    if (state_ == State::Showing) closeRequested_ = true;
}

void DesktopRewardedAd::EndShow() {
    state_ = State::Done;
    if (page_) page_->Close();
    page_ = nullptr;
    // Clears the slot only if this advert holds it.
    if (auto sdk = sdk_.lock(); sdk && sdk->showing().get() == this) sdk->showing_.reset();
}

void DesktopRewardedAd::Destroy() {
    if (state_ == State::Destroyed) return;
    // The page closes here without a closed callback, as RunShow returns once the state has
    // changed.
    if (state_ == State::Showing) EndShow();
    state_ = State::Destroyed;
    cancel_.Cancel();
}

}  // namespace plyfold
