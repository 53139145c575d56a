#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// Sets one of a page's state switches, after waiting for the page to show.
class ViewPanelSwitchStep : public Step {
public:
    std::string PanelPath;
    int switchIndex = 0;
    int switchValue = 0;
    bool waitForShow = true;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("PanelPath", PanelPath);
        v.Field("switchIndex", switchIndex);
        v.Field("switchValue", switchValue);
        v.Field("waitForShow", waitForShow);
    }
};

}  // namespace plyfold
