#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "foundation/Singleton.h"

namespace plyfold {

// Finishes the main scene's start once its managers are up: prepares the tutorials and shows the
// main views, at once when the introduction tutorial is completed or passed, else when it
// completes; the background and reward-effect layers are always shown.
class TestGameController : public Singleton<TestGameController> {
public:
    void Initialize();
    // The HUD, the world-anchored HUD (its coin and item pages) and the minimap, and the habitat
    // unlock marker.
    void ShowViews();

    bool viewsShown() const { return viewsShown_; }

private:
    engine::rx::CompositeDisposable disposables_;
    bool viewsShown_ = false;
};

}  // namespace plyfold
