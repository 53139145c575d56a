#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class TweenManager;
}

namespace engine::detail {

// The timeline every tween and sequence shares: a delay, then `loops` cycles of the cycle
// duration, played forwards or backwards, with the callbacks fired as the play head passes.
// A root tween is advanced by the tween manager once per frame; a nested one is moved by its
// sequence. Handles (engine::Tween) hold it shared; a killed core stays valid and inert.
//
// Re-entrancy: callbacks may control, kill or destroy anything. Every advance and every control
// call bumps `version_`, and an advance in progress stops as soon as it sees the version move,
// the tween killed, or its target (or an enclosing sequence's) gone.
class TweenCore {
public:
    enum class Mode { Update, Silent };  // Silent: values move, no callback runs

    TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // ---- settings (taken into account when the tween starts) ----
    TweenId id;
    // What the tween is grouped under and dies with; the caller may change it.
    TweenTarget target;
    // What the tween's own getter and setter reach into (the transform's scene object, the
    // material, the image): set once when it is made, so that changing the target can never
    // leave the accessors unguarded.
    TweenTarget guard;
    double delay = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::kDefault;
    std::function<float(float)> customEase;
    bool autoKill = true;
    bool unscaled = false;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    bool killed() const { return killed_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_ && !killed_; }
    bool backwards() const { return backwards_; }
    bool nested() const { return parent_ != nullptr; }
    TweenCore* parent() const { return parent_; }
    bool touched() const { return touched_; }
    // Its target and what its accessors reach are alive.
    bool Alive() const { return guard.alive() && target.alive(); }
    int completedLoops() const;
    virtual double CycleDuration() const = 0;
    // Delay plus every loop (infinite without end; a nested tween plays its loops at most once
    // without end).
    double SpanDuration() const;
    // Seconds played since the start of the timeline, delay included.
    double Position() const;

    // ---- control of root tweens (no effect on nested or killed ones) ----
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Rewind(bool includeDelay);
    void Restart(bool includeDelay);
    void Complete();
    void Kill(bool complete);
    // Drops the tween without any callback: its target is gone. Waiting tasks are canceled unless
    // `notify` is false (the engine shutting down).
    void KillSilently(bool notify = true);
    // Drops the tween silently when its target has gone; true while it is alive.
    bool Refresh();

    // ---- completion listeners (tasks and streams): told once, true when the tween completed,
    // false when it was killed first ----
    int AddListener(std::function<void(bool completed)> listener);
    void RemoveListener(int token);
    bool HasListener(int token) const;

    // ---- used by the manager and by sequences ----
    void Tick(double deltaTime);  // a root's frame step in its play direction
    // A nested tween to a position of its timeline; below 0: before its start.
    void MoveTo(double position, Mode mode);
    void SetParent(TweenCore* parent) { parent_ = parent; }
    int64_t createdFrame = 0;

protected:
    // Reads start values; called once, when the tween first starts.
    virtual void Startup() {}
    // Shows the cycle `cycle` at `to` seconds into it, arrived at from `from`. `inclusive`: the
    // cycle has just been entered, so what lies exactly at `from` belongs to this move.
    virtual void Render(int cycle, double from, double to, bool inclusive, bool forward, Mode mode) = 0;
    // Jumps silently from the current cycle and position to the very start.
    virtual void RenderStart() = 0;
    // Between two cycles (forward: the cycle ended; backward: it was left at its start).
    virtual void OnCycleWrap(bool forward) { (void)forward; }
    // Kills nested tweens with their owner.
    virtual void KillChildren(bool notify) { (void)notify; }

public:
    // ---- what only value tweens have (ignored by sequences) ----
    virtual void SetRelative(bool relative) { (void)relative; }
    virtual void SetSnapping(bool snapping) { (void)snapping; }
    // From the end value back to the current one (see PropertyTween).
    virtual void FromEnd(bool relative) { (void)relative; }
    virtual void FromValue(const TweenValue& value, bool relative) {
        (void)value;
        (void)relative;
    }

protected:
    int EffectiveLoops() const;
    // True once `version` is no longer current, the tween was killed or a target on its way up
    // (its own, or an enclosing sequence's) has gone.
    bool Aborted(uint32_t version) const;
    void Call(std::function<void()>& callback);
    bool startupDone() const { return startupDone_; }
    int cycle() const { return cycle_; }
    double cyclePosition() const { return pos_; }
    uint32_t version() const { return version_; }

private:
    void AdvanceForward(double dt, Mode mode);
    void AdvanceBackward(double dt, Mode mode, bool intoDelay);
    void Begin(Mode mode);
    void Finish(Mode mode, uint32_t version);
    void NotifyListeners(bool completed);
    bool Controllable() const { return !killed_ && !parent_; }

    TweenCore* parent_ = nullptr;
    double delayElapsed_ = 0;
    int cycle_ = 0;
    double pos_ = 0;
    bool started_ = false;       // the delay has passed and OnStart ran
    bool startupDone_ = false;   // start values are read
    bool cycleEntered_ = false;  // the current cycle has been rendered since it was entered
    bool complete_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool killed_ = false;
    bool touched_ = false;  // advanced at least once
    uint32_t version_ = 0;
    struct Listener {
        int token;
        std::function<void(bool)> fn;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine::detail
