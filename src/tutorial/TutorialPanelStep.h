#pragma once

#include "engine/tween/Sequence.h"
#include "tutorial/Step.h"

#include <vector>

namespace plyfold {

// Shows or hides pages of the tutorial view together (0 finger, 1 tips, 2 dialog). Nothing
// happens while the view as a whole already is as asked: after a hide the view itself stays
// showing, so a following show finds it showing.
class TutorialPanelStep : public Step {
public:
    bool show = true;
    std::vector<int> panelIndexes;
    bool WaitPanelFinish = false;

    TutorialPanelStep() = default;
    TutorialPanelStep(const TutorialPanelStep& other);
    TutorialPanelStep& operator=(const TutorialPanelStep&) = delete;
    // Page tweens still running jump to their end.
    ~TutorialPanelStep() override;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    // "show" or "hide", then per page "finger" (0), "msg" (1), "tips" (2): the labels the
    // tutorial analytics have always carried, though 1 is the tips page and 2 the dialog.
    std::string GetStepName() const override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("show", show);
        v.Field("panelIndexes", panelIndexes);
        v.Field("WaitPanelFinish", WaitPanelFinish);
    }

private:
    // The page tweens this run started; each keeps playing on its own page.
    std::vector<engine::Sequence> tweens_;
};

}  // namespace plyfold
