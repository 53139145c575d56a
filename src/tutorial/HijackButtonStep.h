#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// Waits for the player's next tap on a button and swallows it: for that one tap the button's own
// handlers do not run. Handlers other code adds meanwhile stay on the button.
class HijackButtonStep : public Step {
public:
    std::string Path;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("Path", Path);
    }
};

}  // namespace plyfold
