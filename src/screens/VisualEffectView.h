#pragma once

#include "screens/FlyingCurrencyEffectPanel.h"
#include "screens/TemplatedView.h"

#include <string>
#include <vector>

namespace plyfold {

// The layer of the reward flights and effects.
class VisualEffectView : public TemplatedView {
public:
    static constexpr int COIN_EFFECT = 0;

    // None when page 0 is of another class.
    FlyingCurrencyEffectPanel* GetFlyingCurrencyEffectPanel() const {
        return dynamic_cast<FlyingCurrencyEffectPanel*>(GetPanel(COIN_EFFECT));
    }
};

}  // namespace plyfold
