#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// Waits until the view (UI layer) holding an object shows or hides.
class WaitViewStep : public Step {
public:
    // Any object inside the view.
    std::string ViewPath;
    bool waitForShow = true;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("ViewPath", ViewPath);
        v.Field("waitForShow", waitForShow);
    }
};

}  // namespace plyfold
