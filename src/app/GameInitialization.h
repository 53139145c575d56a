#pragma once

#include "engine/tasks/Task.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/Singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plyfold {

// Brings the main scene's managers up in a fixed order, one step per frame, so that no frame
// carries the whole cost and the loading bar advances; `progress` goes from 0 to 1 with it and the
// scene switch removes the loading scene once it is 1. It runs again whenever the main scene is
// loaded anew, since it belongs to that scene.
//
// A step that fails stops the sequence, as the later steps may build on it, but not silently: the
// failure is logged, sent as the analytics event "Main scene initialization error" and shown as a
// caution message.
class GameInitialization : public Singleton<GameInitialization> {
public:
    struct Step {
        std::string name;
        std::function<void()> action;
        std::optional<float> progressAfter;  // the progress written once the step has run
    };

    // Seconds the store start waits for the store to report ready before it re-applies the saved
    // buffs all the same.
    static constexpr double StoreReadyTimeout = 5;

    // 0 until written; subscribers get the current value at once.
    PlyfoldReactiveProperty<float> progress{0.0f};
    // Steps started so far; names each step's profiling sample.
    int idx = 0;

    // Before the components of default order in the same frame.
    int ExecutionOrder() const override { return -2; }

    // The manager steps in their order, with the progress after the marked ones.
    static std::vector<Step> Steps();
    // Runs the action synchronously in a profiling sample; completes one frame later.
    engine::Task<void> InitializeStep(std::function<void()> action);

    // The store start: initialises the store, then re-applies the saved buffs once the store
    // reports ready, tested once per frame. A store that never reports ready still gets the buffs
    // after `maxWaitSeconds` of real time, so that the run's income is right.
    static engine::Task<void> StartStore(std::function<void()> initializeStore,
                                         std::function<bool()> storeReady, std::function<void()> applyBuffs,
                                         double maxWaitSeconds = StoreReadyTimeout);

    // Tests: told the step index before each step's action runs (a test may throw from it).
    using StepObserver = std::function<void(int step)>;
    static void SetStepObserverForTests(StepObserver observer);

protected:
    void Start() override;

private:
    engine::Task<void> RunSequence();
    void SetProgress(float value);
    void ReportFailure(const std::exception_ptr& error, int step);
};

}  // namespace plyfold
