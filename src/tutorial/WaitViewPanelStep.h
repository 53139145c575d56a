#pragma once

#include "tutorial/SkipByUnlockConditionStep.h"

#include <string>

namespace plyfold {

// Waits until a page shows (for pages outside the popup layer, once the popup layer is empty) or
// hides. Every wait gives up with the run's cancellation.
class WaitViewPanelStep : public SkipByUnlockConditionStep {
public:
    std::string PanelPath;
    bool waitForShow = true;
    // Wait for the end of the page's tween rather than its shown or hidden event.
    bool waitForComplete = false;
    // Pause after the popup layer has emptied before it is tested again; below 1, no second test.
    int popupHideDelay = 0;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        SkipByUnlockConditionStep::Fields(v);
        v.Field("PanelPath", PanelPath);
        v.Field("waitForShow", waitForShow);
        v.Field("waitForComplete", waitForComplete);
        v.Field("popupHideDelay", popupHideDelay);
    }
};

}  // namespace plyfold
