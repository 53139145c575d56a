#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// Presses a button (every click listener runs, whatever the page's debounce or the button's
// interactable state) or flips a toggle, without the player.
class ButtonStep : public Step {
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
