#pragma once

#include "engine/rx/Observable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <limits>
#include <memory>

namespace engine {

class Tween;

namespace detail {
Task<void> CompletionTask(const std::shared_ptr<TweenCore>& core, CancellationToken token);
rx::Observable<Tween> CompletionStream(const std::shared_ptr<TweenCore>& core);
}  // namespace detail

// What tween and sequence handles share: settings, callbacks, playback control, state, and
// completion as a task or a stream. A handle is a cheap shared reference; an empty handle and a
// handle to a killed tween accept every call and do nothing. Setters return the handle for
// chaining:
//
//     Tweens::Scale(transform, 1.1f, 0.2).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
//
// Delay and loops count only before the tween starts. Playback control acts on root tweens; a
// tween inside a sequence is played by its sequence.
template <class Self>
class TweenHandle {
public:
    bool valid() const { return core_ != nullptr; }
    explicit operator bool() const { return valid(); }

    // ---- settings ----
    Self& SetId(TweenId id) {
        if (core_) core_->id = std::move(id);
        return self();
    }
    Self& SetTarget(TweenTarget target) {
        if (core_) core_->target = std::move(target);
        return self();
    }
    Self& SetDelay(double seconds) {
        if (core_ && !core_->touched()) core_->delay = seconds > 0 ? seconds : 0;
        return self();
    }
    // `loops` cycles (-1: without end) of the given kind.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (core_ && !core_->touched()) {
            core_->loops = loops < 0 ? -1 : loops;
            core_->loopType = type;
        }
        return self();
    }
    Self& SetEase(Ease ease) {
        if (core_) {
            core_->ease = ease == Ease::Unset ? Easing::kDefault : ease;
            core_->customEase = nullptr;
        }
        return self();
    }
    // A custom ease: the curve evaluated at the fraction of the cycle in [0, 1].
    Self& SetEase(const AnimationCurve& curve) {
        if (core_) core_->customEase = [curve](float t) { return curve.Evaluate(t); };
        return self();
    }
    Self& SetEase(std::function<float(float)> ease) {
        if (core_) core_->customEase = std::move(ease);
        return self();
    }
    // Killed when it completes (the default); otherwise it stays at its end and can be played
    // backwards, rewound or restarted.
    Self& SetAutoKill(bool autoKill = true) {
        if (core_) core_->autoKill = autoKill;
        return self();
    }
    // On the unscaled clock: the time scale does not change its pace.
    Self& SetUnscaledTime(bool unscaled = true) {
        if (core_) core_->unscaled = unscaled;
        return self();
    }

    // ---- callbacks: one of each kind, a later one replacing the earlier ----
    // When it first begins after its delay (and again after a rewind or restart).
    Self& OnStart(std::function<void()> fn) { return Set(&detail::TweenCore::onStart, std::move(fn)); }
    // After every frame step that moved it.
    Self& OnUpdate(std::function<void()> fn) { return Set(&detail::TweenCore::onUpdate, std::move(fn)); }
    // At the end of every loop cycle.
    Self& OnStepComplete(std::function<void()> fn) {
        return Set(&detail::TweenCore::onStepComplete, std::move(fn));
    }
    // When it reaches its end playing forwards.
    Self& OnComplete(std::function<void()> fn) { return Set(&detail::TweenCore::onComplete, std::move(fn)); }
    // When it is killed (also by auto-kill); not when its target was destroyed.
    Self& OnKill(std::function<void()> fn) { return Set(&detail::TweenCore::onKill, std::move(fn)); }

    // ---- playback ----
    Self& Play() { return Do(&detail::TweenCore::Play); }
    Self& Pause() { return Do(&detail::TweenCore::Pause); }
    Self& PlayForward() { return Do(&detail::TweenCore::PlayForward); }
    // Back towards the start, where it pauses.
    Self& PlayBackwards() { return Do(&detail::TweenCore::PlayBackwards); }
    // To the start (before the delay when `includeDelay`), showing the start values; paused.
    Self& Rewind(bool includeDelay = true) {
        if (auto keep = core_) keep->Rewind(includeDelay);
        return self();
    }
    Self& Restart(bool includeDelay = true) {
        if (auto keep = core_) keep->Restart(includeDelay);
        return self();
    }
    // To the end at once, passing every callback on the way; an endless tween has no end.
    Self& Complete() { return Do(&detail::TweenCore::Complete); }
    // Stops it for good; with `complete`, it first jumps to its end as Complete does.
    void Kill(bool complete = false) {
        if (auto keep = core_) keep->Kill(complete);
    }

    // ---- state ----
    // Not killed (and its target, if any, alive).
    bool IsActive() const { return core_ && core_->Refresh(); }
    bool IsPlaying() const { return IsActive() && core_->playing(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    bool IsBackwards() const { return core_ && core_->backwards(); }
    bool IsNested() const { return core_ && core_->nested(); }
    // One cycle, or every loop (without the delay); infinite for an endless tween.
    double Duration(bool includeLoops = true) const {
        if (!core_) return 0;
        if (!includeLoops) return core_->CycleDuration();
        return core_->loops < 0 ? std::numeric_limits<double>::infinity()
                                : core_->CycleDuration() * (core_->loops == 0 ? 1 : core_->loops);
    }
    double Delay() const { return core_ ? core_->delay : 0; }
    // Seconds played since the start, the delay included.
    double Position() const { return core_ ? core_->Position() : 0; }
    int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }
    int Loops() const { return core_ ? core_->loops : 0; }
    const TweenId& Id() const {
        static const TweenId none;
        return core_ ? core_->id : none;
    }

    // ---- completion ----
    // Succeeds when the tween completes (at once when it has); canceled when it is killed first
    // or its target destroyed. Canceling the token kills the tween without completing it.
    Task<void> AwaitCompletion(CancellationToken token = {}) const {
        return detail::CompletionTask(core_, token);
    }
    // A cold stream: each subscription emits the tween once when it completes (at once when it
    // has), then completes; a tween killed first never emits. Ending a subscription before the
    // completion kills the tween without completing it.
    rx::Observable<Tween> CompletionAsObservable() const { return detail::CompletionStream(core_); }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(std::function<void()> detail::TweenCore::*slot, std::function<void()> fn) {
        if (core_) (*core_).*slot = std::move(fn);
        return self();
    }
    Self& Do(void (detail::TweenCore::*action)()) {
        // Held for the call: a callback may drop the last handle.
        if (auto keep = core_) ((*keep).*action)();
        return self();
    }

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
