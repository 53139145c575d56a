#pragma once

#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/rx/FrameSource.h"
#include "engine/scene/FrameHook.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class World;
class PhysicsWorld;
class TaskScheduler;
class RoutineRunner;
class InputManager;
class TweenManager;
class NavigationService;

struct EngineOptions {
    // Tests step a manual clock; the game runs on the system clock.
    bool manualClock = true;
    double fixedDeltaTime = 0.02;
    int targetFrameRate = -1;
};

// The engine layer's root: the scenes, the frame loop and its clocks, the task scheduler and the
// step routines, the queue of work posted from other threads. One engine runs at a time; tests
// make one per test.
//
// A frame: posted work; scene operations; fixed steps (accumulated scaled time); the input pass
// (pointers, keys, gesture events); Start of new components and Update; navigation (queued path
// requests, obstacle cuts, agents moved by their crowds); per-frame callbacks
// (reactive frame streams); tweens; task and routine update passes; LateUpdate; rendering;
// OnEndOfFrame, end-of-frame waits, deferred destroys.
class Engine final : public rx::FrameSource {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine() override;

    static Engine& Current();
    static Engine* CurrentOrNull();

    World& world() { return *world_; }
    TaskScheduler& scheduler() { return *scheduler_; }
    RoutineRunner& routines() { return *routines_; }
    // The collision world, made at first use (most tests never need one).
    PhysicsWorld& physics();
    // The navigation graphs, queries and agents, made at first use.
    NavigationService& navigation();
    NavigationService* navigationIfMade() { return navigation_.get(); }
    InputManager& input() { return *input_; }
    TweenManager& tweens() { return *tweens_; }
    TimeState& time() { return time_; }
    // The manual clock, or nullptr when running on the system clock.
    ManualClock* manualClock() { return manual_; }

    // One frame with the real time that passed on the clock since the previous frame.
    void RunFrame();
    // Manual clock: advance by `seconds`, then run one frame.
    void Step(double seconds = 1.0 / 60.0);
    void StepFrames(int frames, double secondsPerFrame = 1.0 / 60.0);
    // Manual clock: frames of `secondsPerFrame` until `seconds` have passed.
    void StepFor(double seconds, double secondsPerFrame = 1.0 / 60.0);

    // Thread-safe: runs `work` on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    // Per-frame callbacks (the reactive frame streams), called in registration order after the
    // components' Update, LateUpdate or OnEndOfFrame, as their phase says; one added during a
    // frame first runs on the next frame.
    int AddFrameCallback(std::function<void()> callback, rx::FramePhase phase = rx::FramePhase::Update) override;
    void RemoveFrameCallback(int id) override;
    double Time() const override { return time_.time; }
    double UnscaledTime() const override { return time_.unscaledTime; }
    double DeltaTime() const override { return time_.deltaTime; }
    double UnscaledDeltaTime() const override { return time_.unscaledDeltaTime; }

    // Application notices, delivered to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool applicationPaused() const { return paused_; }

    // Asks the main loop to stop after the current frame.
    void RequestStop() { stopRequested_ = true; }
    bool stopRequested() const { return stopRequested_; }

private:
    void FixedSteps();
    template <class Fn>
    void ForEachEnabledComponent(Fn&& fn);
    // Calls `fn` on every enabled component of the hook's list (World::hookList) and drops from
    // the list those that turned out to leave the hook empty.
    template <class Fn>
    void ForEachInHook(FrameHook hook, Fn&& fn);

    EngineOptions options_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    double startSeconds_ = 0;
    double lastSeconds_ = 0;
    double fixedAccumulator_ = 0;
    TimeState time_;
    std::unique_ptr<World> world_;
    std::unique_ptr<TaskScheduler> scheduler_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationService> navigation_;
    std::unique_ptr<InputManager> input_;
    std::unique_ptr<TweenManager> tweens_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    struct FrameCallback {
        int id;
        // Shared so that a callback keeps its own state while the list grows during a frame.
        std::shared_ptr<std::function<void()>> fn;
        rx::FramePhase phase = rx::FramePhase::Update;
        int64_t addedFrame = 0;  // runs from the frame after this one
        bool removed = false;
    };
    void RunFrameCallbacks(rx::FramePhase phase);
    std::vector<FrameCallback> frameCallbacks_;
    int nextFrameCallbackId_ = 1;
    bool paused_ = false;
    bool stopRequested_ = false;
};

}  // namespace engine
