#pragma once

#include "tutorial/ClickButtonStep.h"

namespace plyfold {

class UIElementTableViewController;

// Points at a button inside one row of a table view and waits for the player's tap on it: waits
// until the row has a live cell, locks the table's scrolling meanwhile, scrolls the row into view,
// and fails when the row leaves the view before the tap. Every wait gives up with the run's
// cancellation, and the scrolling comes back on every way out.
class TableViewClickButtonStep : public ClickButtonStep {
public:
    int targetIdx = 0;
    int targetButtonIdx = 0;

    engine::Task<bool> RunTask(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        ClickButtonStep::Fields(v);
        v.Field("targetIdx", targetIdx);
        v.Field("targetButtonIdx", targetButtonIdx);
    }
};

}  // namespace plyfold
