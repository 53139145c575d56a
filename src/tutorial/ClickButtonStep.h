#pragma once

#include "tutorial/ShowFingerStep.h"

#include <string>

namespace plyfold {

// Points the finger overlay at a UI element and waits until the player taps the button it names
// (the element itself when `ButtonPath` is empty); with `cancelTutorial` the tap ends the whole
// tutorial run as cancelled.
class ClickButtonStep : public ShowFingerStep {
public:
    std::string ButtonPath;
    bool cancelTutorial = false;

    // With `cancelTutorial`, the run's source is cancelled once the step has answered true, so
    // that the answer is not lost to the step's own cancelled waits.
    engine::Task<bool> Run(CancellationSource cancellation) override;
    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        ShowFingerStep::Fields(v);
        v.Field("ButtonPath", ButtonPath);
        v.Field("cancelTutorial", cancelTutorial);
    }

protected:
    engine::Ref<engine::GameObject> buttonGO;

private:
    bool tapped_ = false;
};

}  // namespace plyfold
