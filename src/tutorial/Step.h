#pragma once

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "tutorial/StepWaits.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

// One piece of a tutorial, authored as data (a "$type"-named record inside a tutorial asset):
// its Run does one thing and answers true for success, false for failure.
//
// A step always runs as a copy of its asset, made just before it starts, and the copy is
// disposed once it has answered; run state lives in the copy only. Run receives the running
// tutorial's cancellation source (none for completion steps); every wait of a step watches it, so
// that a cancelled tutorial ends its steps, and what a step changes for a wait it gives back on
// every way out. Ending with an error or a cancellation instead of an answer is tolerated by the
// step loops.
class Step {
public:
    Step() = default;
    Step(const Step&) = default;
    Step& operator=(const Step&) = default;
    virtual ~Step();

    // The asset's name; a copy is named after it with "(Clone)".
    std::string name;
    // After this step, test the tutorial's cancel condition.
    bool checkCancalAfterPass = false;
    // A false answer cancels the tutorial.
    bool cancelTutorialIfFail = false;
    // Milliseconds before and after the step's work (the kinds' own Parts say which clock).
    int32_t startDelay = 0;
    int32_t finishDelay = 0;

    // Whether the step events are sent for this step; every kind answers true.
    virtual bool logEvent() const { return true; }
    virtual engine::Task<bool> Run(CancellationSource cancellation) = 0;
    // The label in the tutorial events: the kind's name in lower case with "step" removed
    // (DialogStep gives "dialog").
    virtual std::string GetStepName() const;
    // Ends the copy: its own waits give up (a branch still waiting on it ends) and the steps it
    // started are disposed too. The object itself goes when its last run lets go of it.
    virtual void Dispose();
    bool disposed() const { return life_.disposed; }

    // The copy a run works on.
    virtual std::shared_ptr<Step> Clone() const = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("name", name);
        v.Field("checkCancalAfterPass", checkCancalAfterPass);
        v.Field("cancelTutorialIfFail", cancelTutorialIfFail);
        v.Field("startDelay", startDelay);
        v.Field("finishDelay", finishDelay);
    }

protected:
    // The token the step's waits watch: the run's, and this copy's own, cancelled by Dispose.
    engine::CancellationToken WaitToken(const CancellationSource& cancellation);

    template <class T>
    static std::shared_ptr<Step> CloneOf(const T& asset) {
        auto copy = std::make_shared<T>(asset);
        copy->name = asset.name + "(Clone)";
        return copy;
    }

private:
    // What belongs to one copy's life; a copy of a step starts without it.
    struct Life {
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
        bool disposed = false;
        std::shared_ptr<engine::CancellationTokenSource> own;
        std::shared_ptr<engine::CancellationTokenSource> linked;
        CancellationSource linkedRun;
    };
    Life life_;
};

}  // namespace plyfold
