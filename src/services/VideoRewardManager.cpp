/*
 * Turns the rewarded-advert manager's events into one awaited outcome. The flow does the asking,
 * the loading page, the music and the messages, and awaits StartRewardedVideoAdAsync for the
 * advert itself. That step gathers events, timers and cancellation in a StepState, where the first
 * decision wins. videoPlaying_ links the two: the step sets it and the flow refuses to begin while
 * it is set. StopRewardVideoAd ends a waiting step through the shared cancellation source, which
 * reaches the flow's caller as an exception.
 */
#include "services/VideoRewardManager.h"

#include "app/audio/AudioManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "foundation/ActionExtensions.h"
#include "screens/PopupView.h"
#include "screens/PopupViewController.h"
#include "services/RewardedAdManager.h"
#include "ui/View.h"
#include "ui/ViewManager.h"

#include <cctype>

namespace plyfold {

namespace {

using Result = VideoRewardManager::VideoRewardResult;

constexpr const char* kTag = "[VideoRewardManager] ";

// The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
// char may hold.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The pointer form of any_cast gives null for another type or an empty value, so an outcome that
// no event decided, such as a time-out, is described with an empty placement instead of throwing.
std::string Describe(const VideoRewardManager::FlowResult& outcome) {
    std::string placement;
    if (const auto* args = std::any_cast<RewardedAdEventArgs>(&outcome.second)) placement = args->PlacementId;
    if (const auto* error = std::any_cast<RewardedAdErrorArgs>(&outcome.second))
        placement = error->PlacementId + ": " + error->Message;
    // Appended in turn: a text literal put in front of a temporary string sets off GCC 12's false
    // -Wrestrict warning in release builds.
    std::string text = "(";
    text.append(engine::Enum::GetName(outcome.first)).append(", ").append(placement).append(")");
    return text;
}

// Null means that there is no popup layer. The flow then skips its messages and loading page, and
// a flow that needs a confirmation ends as UserDeclined.
PopupViewController* Popups() {
    if (!ViewManager::Exists()) return nullptr;
    ViewManager* views = ViewManager::Instance();
    return views ? views->GetPopupViewController() : nullptr;
}

// The loading page is shown only where the popup layer has one: an entry for a missing page
// would stand in the page history with nothing on screen.
bool HasLoadingPage(PopupViewController& popups) {
    const View* view = popups.genericView();
    return view && view->GetPanel(PopupView::LOADING);
}

// What one advert step waits on. Only events of the step's own placement count.
struct StepState {
    // Completed through the TrySet calls alone, so when several events, a timer or a cancellation
    // compete, the first one decides and later ones change nothing.
    engine::TaskCompletionSource<VideoRewardManager::FlowResult> decided;
    bool rewardConfirmed = false;
    // The step's advert opened and has not yet closed or failed.
    bool onScreen = false;
    engine::rx::Disposable startTimer;
    engine::rx::Disposable finishTimer;
    // One closure per attached handler; the step runs them all once it is decided.
    std::vector<std::function<void()>> detach;

    void Decide(Result result, std::any args) { decided.TrySetResult(VideoRewardManager::FlowResult{result, std::move(args)}); }
};

}  // namespace

RewardedAdManager* VideoRewardManager::adMediationManager() { return RewardedAdManager::Instance(); }

void VideoRewardManager::PauseGame(bool) {}

engine::Task<VideoRewardManager::FlowResult> VideoRewardManager::StartRewardedVideoAdFlow(
    std::string placementId, PlainRewardAction rewardAction, bool needConfirmation, bool pauseGame, std::string confirmTitle,
    std::string confirmMsg, std::shared_ptr<engine::Sprite> icon) {
    // Stays empty when the plain action is empty, so the flow's own test of the reward action
    // still skips it.
    RewardAction awaitable;
    if (rewardAction.action) {
        // A coroutine lambda reads its captures from the closure object, not from its own frame.
        // The closure must therefore outlive the task, which holds because the flow keeps it as
        // its parameter while awaiting it.
        awaitable = [action = std::move(rewardAction.action)]() -> engine::Task<void> {
            ActionExtensions::SafeInvoke(action);
            co_return;
        };
    }
    return StartRewardedVideoAdFlow(std::move(placementId), std::move(awaitable), needConfirmation, pauseGame,
                                    std::move(confirmTitle), std::move(confirmMsg), std::move(icon));
}

engine::Task<VideoRewardManager::FlowResult> VideoRewardManager::StartRewardedVideoAdFlow(
    std::string placementId, RewardAction rewardAction, bool needConfirmation, bool pauseGame, std::string /*confirmTitle*/,
    std::string confirmMsg, std::shared_ptr<engine::Sprite> /*icon*/) {
    // The manager and the popup layer may be destroyed while the flow is suspended. Both are held
    // as Ref and tested again after a wait, before they are used.
    engine::Ref<VideoRewardManager> self(this);
    engine::Ref<PopupViewController> popups(Popups());
    if (videoPlaying_) {
        engine::Log::Info("VideoRewardResult.AlreadyPlaying");
        co_return FlowResult{Result::AlreadyPlaying, {}};
    }
    if (!RewardedAdManager::IsNetworkReachable()) {
        engine::Log::Info("VideoRewardResult.NoInternetConnection");
        if (popups) co_await popups->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Caution, "msg_no_internet_connection", true);
        co_return FlowResult{Result::NoInternetConnection, {}};
    }
    if (pauseGame) PauseGame(true);

    bool watch = true;
    if (needConfirmation) {
        // Nobody can be asked without the popup layer: no advert then.
        watch = popups && co_await popups->ShowConfirmationPopupAsync(confirmMsg, "OK", "CANCEL", true, true);
        if (!self) co_return FlowResult{Result::UserDeclined, {}};
    }

    // Stands as the result if the player says no. That path skips the advert but still reaches the
    // end of the flow, so the outcome is published and PauseGame(false) answers the earlier call.
    FlowResult outcome{Result::UserDeclined, {}};
    if (!watch) {
        engine::Log::Info("VideoRewardResult.UserDeclined");
    } else {
        engine::Log::Info("RewardedVideo: start loading");
        const bool loading = popups && HasLoadingPage(*popups);
        if (loading) popups->GoTo(PopupView::LOADING, false);
        if (AudioManager::Exists()) AudioManager::Instance()->PauseAllBGM();
        // Whatever ends the step, the loading page and the music come back.
        auto restore = [popups, loading] {
            if (AudioManager::Exists()) AudioManager::Instance()->ResumeAllBGM();
            // Goes back only if the loading page is still the current one; if something else has
            // replaced it, GoBack would leave that page instead.
            if (loading && popups && popups->CurrentPage() == PopupView::LOADING) popups->GoBack();
        };
        try {
            outcome = co_await StartRewardedVideoAdAsync(placementId);
        } catch (...) {
            // A cancelled step arrives here as an exception. The page and the music are restored
            // before it goes on to the caller.
            restore();
            throw;
        }
        restore();
        engine::Log::Info("RewardedVideo: finish loading. Status: " + Describe(outcome));
        if (outcome.first == Result::Success) {
            if (rewardAction) co_await rewardAction();
        } else {
            // The message key is built from the outcome's name: FailToStart gives
            // "msg_ad_fail_failtostart", Timeout gives "msg_ad_fail_timeout". Renaming or adding
            // an outcome therefore needs a matching text key.
            const std::string key = "msg_ad_fail_" + Lower(engine::Enum::GetName(outcome.first));
            if (popups) co_await popups->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Caution, key, false);
        }
        if (!self) co_return outcome;
    }

    if (pauseGame) PauseGame(false);
    const auto finished = std::make_pair(placementId, outcome.first);
    ActionExtensions::SafeInvoke([&] { OnRewardedVideoAdFinished.OnNext(finished); });
    engine::Log::Info(std::string(kTag) + engine::Enum::GetName(outcome.first) + " " + placementId);
    co_return outcome;
}

engine::Task<VideoRewardManager::FlowResult> VideoRewardManager::StartRewardedVideoAdAsync(std::string placementId) {
    engine::Ref<VideoRewardManager> self(this);
    videoPlaying_ = true;
    auto state = std::make_shared<StepState>();
    engine::Ref<RewardedAdManager> ads(adMediationManager());
    // Handlers and timers hold the state weakly. The state owns the timers, so a strong pointer
    // inside their callbacks would form a cycle, and a callback that comes after the step finds
    // nothing to change.
    std::weak_ptr<StepState> weak = state;
    const auto ours = [placementId](const std::string& placement) { return placement == placementId; };

    if (ads) {
        const auto attach = [&](auto& event, auto handler) {
            const auto token = event.Add(std::move(handler));
            // The event is a member of the advert manager, captured by reference, so it may be
            // touched only while the Ref shows that the manager still exists.
            state->detach.push_back([ads, &event, token] {
                if (ads) event.Remove(token);
            });
        };
        attach(ads->didConfirmReward, [weak, ours](IRewardedAd*, const RewardedAdEventArgs& args) {
            if (auto s = weak.lock(); s && ours(args.PlacementId)) s->rewardConfirmed = true;
        });
        attach(ads->didFailReward, [weak, ours](IRewardedAd*, const RewardedAdErrorArgs& args) {
            if (auto s = weak.lock(); s && ours(args.PlacementId)) s->Decide(Result::FailToConfirmReward, args);
        });
        attach(ads->didFailPreload, [weak, ours](IRewardedAd*, const RewardedAdErrorArgs& args) {
            if (auto s = weak.lock(); s && ours(args.PlacementId)) s->Decide(Result::FailToPreload, args);
        });
        attach(ads->didFailToStart, [weak, ours](IRewardedAd*, const RewardedAdErrorArgs& args) {
            if (auto s = weak.lock(); s && ours(args.PlacementId)) {
                s->onScreen = false;
                s->Decide(Result::FailToStart, args);
            }
        });
        attach(ads->didStop, [weak, ours](IRewardedAd*, const RewardedAdEventArgs& args) {
            if (auto s = weak.lock(); s && ours(args.PlacementId)) {
                s->onScreen = false;
                // The confirmation alone does not end the step; it only sets the flag that is read
                // here. Confirm then stop gives Success, while a stop with no earlier confirmation
                // gives FailToConfirmReward.
                s->Decide(s->rewardConfirmed ? Result::Success : Result::FailToConfirmReward, args);
            }
        });
        attach(ads->didStart, [weak, ours](IRewardedAd*, const RewardedAdEventArgs& args) {
            if (auto s = weak.lock(); s && ours(args.PlacementId)) {
                s->onScreen = true;
                // Once the advert is open the start time-out no longer applies, so with the
                // default of 10 seconds a longer advert is not cut off.
                s->startTimer.Dispose();
            }
        });
    }

    // Both timers count frame time unscaled: a game slowed or stopped by its time scale must
    // still give up on an advert that does not come.
    state->finishTimer = engine::rx::Timer(videoFinishTimeoutDuration, engine::rx::FrameTime::Unscaled).Subscribe([self, weak](int64_t) {
        auto s = weak.lock();
        if (!self || !s) return;
        // The timer fires once and is not armed again. With the advert still open, the guard stays
        // set until the end of the step clears it.
        if (s->onScreen) {
            engine::Log::Info(std::string(kTag) + "The advert is still on screen: no other advert starts until it closes.");
            return;
        }
        self->videoPlaying_ = false;
    });
    state->startTimer = engine::rx::Timer(videoStartTimeoutDuration, engine::rx::FrameTime::Unscaled)
                            .Subscribe([ads, weak, placementId](int64_t) {
                                auto s = weak.lock();
                                if (!s) return;
                                // The load this step asked for may still arrive: it then waits as
                                // loaded instead of showing an advert that can no longer pay.
                                if (ads) ads.get()->CancelAutoStart(placementId);
                                s->Decide(Result::Timeout, {});
                            });
    // Registers with the source current at this moment. StopRewardVideoAd replaces the source, so
    // a step started afterwards listens to the new one.
    engine::CancellationTokenRegistration cancelled =
        cancellationTokenSource.Token().Register([weak] {
            if (auto s = weak.lock()) s->decided.TrySetCanceled();
        });

    // Comes after the handlers, timers and cancellation are in place, so even an event raised
    // inside this call is seen. Without an advert manager nothing starts, and the start timer ends
    // the step as Timeout.
    if (ads) ads->StartAd(placementId);

    engine::Task<FlowResult> decided = state->decided.GetTask();
    FlowResult outcome;
    std::exception_ptr failure;
    try {
        outcome = co_await decided;
    } catch (...) {
        // Kept instead of thrown on at once, so that the cleanup below runs for a cancellation as
        // well as for a normal outcome.
        failure = std::current_exception();
    }
    cancelled.Dispose();
    state->startTimer.Dispose();
    state->finishTimer.Dispose();
    for (auto& detach : state->detach) detach();
    if (failure) std::rethrow_exception(failure);
    engine::Log::Info(std::string(kTag) + "Advert step " + placementId + ": " + engine::Enum::GetName(outcome.first));
    if (self) self->videoPlaying_ = false;
    co_return outcome;
}

void VideoRewardManager::StopRewardVideoAd(const std::string& placementId) {
    // A cancelled step rethrows before it reaches its own reset of the guard, so the guard is
    // released here.
    videoPlaying_ = false;
    // The old source is moved out and a fresh one put in place before Cancel. Code that resumes
    // during the cancellation and starts another step then registers with the new source, not the
    // cancelled one.
    engine::CancellationTokenSource cancelled = std::move(cancellationTokenSource);
    cancellationTokenSource = engine::CancellationTokenSource();
    cancelled.Cancel();
    if (RewardedAdManager* ads = adMediationManager()) ads->StopAd(placementId);
}

}  // namespace plyfold
