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
};

}  // namespace plyfold
