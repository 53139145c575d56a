/*
 * Moves a play head through a delay and a number of loop cycles, leaving it to subclasses to show
 * each position. Ticks for roots and MoveTo for nested tweens both end in AdvanceForward or
 * AdvanceBackward, which split a step at cycle borders, render each piece and fire callbacks.
 * Since a callback may change anything, the version is checked after each point where outside code
 * could run, and the advance returns if it has moved. Killing is final, whereas completion can be
 * undone by playing backwards or rewinding.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {
// Positions closer than this are the same point of a timeline: frame steps summed in doubles
// must still land exactly on the end of a tween.
constexpr double kEps = 1e-9;
// Used as a step, it stays infinite after cycles are subtracted from it, and so reaches the last
// end or the very start.
constexpr double kForever = std::numeric_limits<double>::infinity();
}  // namespace

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

// Zero loops count as one, and an endless tween inside a sequence plays once, since the sequence
// needs a finite span.
int TweenCore::EffectiveLoops() const {
    int n = loops == 0 ? 1 : loops;
    if (n < 0 && parent_) return 1;
    return n;
}

// A delay of 0.5 and three cycles of 0.2 give 1.1. The endless case returns early, as a negative
// count would give a meaningless sum.
double TweenCore::SpanDuration() const {
    int n = EffectiveLoops();
    if (n < 0) return kForever;
    return delay + CycleDuration() * n;
}

double TweenCore::Position() const {
    if (!started_) return delayElapsed_;
    // At completion cycle_ is still the last index and pos_ the full cycle, so the sum equals the
    // span: 0.5 + 2 * 0.2 + 0.2 = 1.1.
    return delay + cycle_ * CycleDuration() + pos_;
}

int TweenCore::completedLoops() const {
    // With three loops cycle_ stops at 2, so a completed tween takes its count from the loop
    // setting.
    return complete_ ? std::max(1, EffectiveLoops()) : cycle_;
}

bool TweenCore::Aborted(uint32_t version) const {
    if (version_ != version) return true;
    for (const TweenCore* p = this; p; p = p->parent_)
        if (p->killed_ || !p->Alive()) return true;
    return false;
}

// An exception is logged and playback goes on. The core must outlive the call, because its slot is
// written afterwards.
void TweenCore::Call(std::function<void()>& callback) {
    if (!callback) return;
    // Run from a local: the callback may replace itself, which would destroy it mid-call.
    std::function<void()> local = std::move(callback);
    // A moved-from function has an unspecified state; clearing it lets the check below tell
    // whether the callback installed a successor.
    callback = nullptr;
    try {
        local();
    } catch (...) {
        LogCaughtException(std::current_exception(), "tween callback");
    }
    if (!callback) callback = std::move(local);
}

void TweenCore::Begin(Mode mode) {
    started_ = true;
    // startupDone_ survives a rewind, so start values are read once while onStart runs at every
    // new beginning.
    if (!startupDone_) {
        startupDone_ = true;
        Startup();
    }
    if (mode == Mode::Update) Call(onStart);
}

void TweenCore::AdvanceForward(double dt, Mode mode) {
    touched_ = true;
    // Bumping the version also stops an outer advance whose callback led here.
    const uint32_t v = ++version_;
    if (!started_) {
        double need = delay - delayElapsed_;
        if (dt < need - kEps) {
            delayElapsed_ += dt;
            return;
        }
        // The step's surplus goes to the first cycle: with 0.1 of the delay left, a step of 0.25
        // plays 0.15.
        dt = std::max(0.0, dt - std::max(0.0, need));
        delayElapsed_ = delay;
        Begin(mode);
        if (Aborted(v)) return;
    }
    // Read after Begin, because starting a sequence can lengthen its cycle.
    const double d = CycleDuration();
    const int n = EffectiveLoops();
    while (true) {
        bool inclusive = !cycleEntered_;
        cycleEntered_ = true;
        // A large step is cut at each cycle end: 0.5 over cycles of 0.2 finishes two and stops 0.1
        // into the third.
        double remaining = d - pos_;
        double from = pos_;
        if (dt < remaining - kEps) {
            pos_ += dt;
            Render(cycle_, from, pos_, inclusive, true, mode);
            if (Aborted(v)) return;
            if (mode == Mode::Update) Call(onUpdate);
            return;
        }
        dt = std::max(0.0, dt - std::max(0.0, remaining));
        pos_ = d;
        Render(cycle_, from, d, inclusive, true, mode);
        if (Aborted(v)) return;
        // cycle_ and pos_ stay at the end of the last cycle, which is where backward play picks
        // up.
        if (n >= 0 && cycle_ >= n - 1) {
            Finish(mode, v);
            return;
        }
        if (mode == Mode::Update) {
            Call(onStepComplete);
            if (Aborted(v)) return;
        }
        ++cycle_;
        pos_ = 0;
        // Makes the next render inclusive, so that items at the very start of the new cycle are
        // not missed.
        cycleEntered_ = false;
        OnCycleWrap(true);
        if (Aborted(v)) return;
        // Endless loops move one cycle at most per call when nothing bounds the step: an empty
        // cycle, or a jump to "the end".
        if (n < 0 && (d <= kEps || !std::isfinite(dt))) return;
    }
}

// Mirrors the forward advance: from 0.1 into cycle 1, a step of 0.15 over cycles of 0.2 ends at
// 0.15 in cycle 0.
void TweenCore::AdvanceBackward(double dt, Mode mode, bool intoDelay) {
    touched_ = true;
    const uint32_t v = ++version_;
    if (!started_) {
        if (intoDelay) delayElapsed_ = std::max(0.0, delayElapsed_ - dt);
        return;
    }
    complete_ = false;
    const double d = CycleDuration();
    while (true) {
        double from = pos_;
        if (dt < pos_ - kEps) {
            pos_ -= dt;
            Render(cycle_, from, pos_, false, false, mode);
            if (Aborted(v)) return;
            if (mode == Mode::Update) Call(onUpdate);
            return;
        }
        dt = std::max(0.0, dt - pos_);
        pos_ = 0;
        Render(cycle_, from, 0, false, false, mode);
        if (Aborted(v)) return;
        if (cycle_ == 0) {
            // Back at the start: a root pauses there; a nested tween may go on into its delay.
            cycleEntered_ = false;
            if (!parent_) playing_ = false;
            if (intoDelay && delay > 0) {
                started_ = false;
                // What is left of the step is taken from the delay: with a delay of 0.5 and 0.2
                // left over, 0.3 of it remains elapsed.
                delayElapsed_ = std::max(0.0, delay - dt);
            }
            if (mode == Mode::Update) Call(onUpdate);
            return;
        }
        if (mode == Mode::Update) {
            Call(onStepComplete);
            if (Aborted(v)) return;
        }
        --cycle_;
        pos_ = d;
        // The cycle is entered at its end, so turning forwards again must not treat its items as
        // newly entered.
        cycleEntered_ = true;
        OnCycleWrap(false);
        if (Aborted(v)) return;
    }
}

// The state is set before any callback, so they already see a completed tween. Each may restart or
// kill it, hence the check between them. Listeners are told before the auto-kill, which would
// otherwise report false to them.
void TweenCore::Finish(Mode mode, uint32_t v) {
    complete_ = true;
    if (!parent_) playing_ = false;
    if (mode != Mode::Update) return;
    Call(onUpdate);
    if (Aborted(v)) return;
    Call(onStepComplete);
    if (Aborted(v)) return;
    Call(onComplete);
    if (Aborted(v)) return;
    NotifyListeners(true);
    if (Aborted(v)) return;
    if (!parent_ && autoKill) Kill(false);
}

void TweenCore::Tick(double deltaTime) {
    if (backwards_)
        AdvanceBackward(deltaTime, Mode::Update, false);
    else
        AdvanceForward(deltaTime, Mode::Update);
}

// Turns an absolute position into a relative step. With a delay of 0.5 and one cycle of 0.2,
// moving from 0 to 0.6 spends the delay and plays 0.1; 0.7 or more completes it.
void TweenCore::MoveTo(double position, Mode mode) {
    const double cur = Position();
    if (position < -kEps) {
        // complete_ is tested too because a zero-length tween is at position 0 even when finished.
        if (cur > kEps || complete_) AdvanceBackward(kForever, mode, true);
        return;
    }
    const double span = SpanDuration();
    if (position >= span - kEps) {
        // An unbounded step rather than the difference, so rounding cannot leave the tween short
        // of its end.
        if (!complete_) AdvanceForward(kForever, mode);
        return;
    }
    if (position > cur + kEps)
        AdvanceForward(position - cur, mode);
    else if (position < cur - kEps)
        AdvanceBackward(cur - position, mode, true);
}

void TweenCore::Play() {
    if (!Controllable() || !Refresh()) return;
    // A completed tween can resume only backwards; forwards there is nothing left to play.
    if (complete_ && !backwards_) return;
    playing_ = true;
}

void TweenCore::Pause() {
    if (Controllable()) playing_ = false;
}

void TweenCore::PlayForward() {
    if (!Controllable() || !Refresh()) return;
    backwards_ = false;
    if (!complete_) playing_ = true;
}

void TweenCore::PlayBackwards() {
    if (!Controllable() || !Refresh()) return;
    backwards_ = true;
    // Nothing to play back before the tween has begun; a completed one leaves its end now.
    playing_ = started_;
    if (started_ && Position() > kEps) complete_ = false;
}

void TweenCore::Rewind(bool includeDelay) {
    if (!Controllable() || !Refresh()) return;
    ++version_;
    // Must run before the fields below are cleared: a sequence reads the cycle and position to
    // know which items to take back.
    if (startupDone_) RenderStart();
    started_ = false;
    // Without the delay, it counts as already elapsed, so the next advance begins at once.
    delayElapsed_ = includeDelay ? 0 : delay;
    cycle_ = 0;
    pos_ = 0;
    cycleEntered_ = false;
    complete_ = false;
    playing_ = false;
}

void TweenCore::Restart(bool includeDelay) {
    if (!Controllable() || !Refresh()) return;
    Rewind(includeDelay);
    backwards_ = false;
    // Set last, since Rewind leaves the tween paused.
    playing_ = true;
}

void TweenCore::Complete() {
    if (!Controllable() || !Refresh() || complete_) return;
    // An endless tween has no end to jump to.
    if (EffectiveLoops() < 0) return;
    AdvanceForward(kForever, Mode::Update);
}

void TweenCore::Kill(bool complete) {
    if (killed_ || parent_) return;
    if (complete) {
        Complete();
        // Completing may already have killed it through auto-kill, or a callback may have; going
        // on would run onKill twice.
        if (killed_) return;
    }
    // Marked first, so that a callback calling Kill again returns at once.
    killed_ = true;
    playing_ = false;
    ++version_;
    KillChildren(true);
    if (Alive()) Call(onKill);
    // Reaches only those still waiting; after a completion the list has been emptied.
    NotifyListeners(false);
}

// Unlike Kill, this also works on nested tweens, which is how a sequence drops its items.
void TweenCore::KillSilently(bool notify) {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    ++version_;
    KillChildren(notify);
    if (notify)
        NotifyListeners(false);
    else
        listeners_.clear();
}

bool TweenCore::Refresh() {
    if (!killed_ && !Alive()) KillSilently();
    return !killed_;
}

// A listener added after the end is not told about it, so callers check for completion and killing
// first.
int TweenCore::AddListener(std::function<void(bool completed)> listener) {
    int token = nextListener_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
}

void TweenCore::RemoveListener(int token) {
    std::erase_if(listeners_, [token](const Listener& l) { return l.token == token; });
}

bool TweenCore::HasListener(int token) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [token](const Listener& l) { return l.token == token; });
}

void TweenCore::NotifyListeners(bool completed) {
    if (listeners_.empty()) return;
    // The list is moved out so that each listener is told once and may add or remove others
    // without upsetting the loop. One that throws is logged and the rest are still told.
    auto list = std::move(listeners_);
    listeners_.clear();
    for (auto& l : list) {
        try {
            l.fn(completed);
        } catch (...) {
            LogCaughtException(std::current_exception(), "tween completion");
        }
    }
}

}  // namespace engine::detail
