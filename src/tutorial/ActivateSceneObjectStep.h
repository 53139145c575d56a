#pragma once

#include "tutorial/Step.h"

#include <string>

namespace plyfold {

// Switches the scene object at `Path` on or off. An object that is switched off is found too, so
// that a tutorial can show something it hid earlier; a path that names nothing fails at once.
class ActivateSceneObjectStep : public Step {
public:
    std::string Path;
    bool Active = false;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("Path", Path);
        v.Field("Active", Active);
    }
};

}  // namespace plyfold
