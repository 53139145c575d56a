#pragma once

#include "screens/VisualEffectView.h"
#include "ui/TypedViewController.h"

namespace plyfold {

// The controller of the reward flights and effects. The full version adds the reward presentation (frozen
// balances, icon flights, confetti).
class VisualEffectViewController : public TypedViewController<VisualEffectView> {
public:
    // Stub (records the wallet's changes only): the full version also decouples the displayed
    // balances. Begins a reward presentation, ending a running one first.
    void PreAddCurrencyAnimation();
    // Stub (forgets the presentation only): the full version re-couples the displayed balances.
    void CleanupAddCurrencyAnimation(bool forceSync);
    bool presenting() const { return presenting_; }

private:
    bool presenting_ = false;
};

}  // namespace plyfold
