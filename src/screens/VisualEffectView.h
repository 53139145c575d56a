#pragma once

#include "screens/FlyingCurrencyEffectPanel.h"
#include "screens/PageTemplates.h"
#include "ui/View.h"

#include <string>
#include <vector>

namespace plyfold {

// The layer of the reward flights and effects.
class VisualEffectView : public View {
public:
    // Content paths of page templates by page id; empty entries are authored in the scene.
    std::vector<std::string> pageTemplates;
    void EnsurePages() { PageTemplates::Fill(*this, pageTemplates); }

    template <class V>
    void Fields(V& v) {
        View::Fields(v);
        v.Field("pageTemplates", pageTemplates);
    }

    static constexpr int COIN_EFFECT = 0;

    // None when page 0 is of another class.
    FlyingCurrencyEffectPanel* GetFlyingCurrencyEffectPanel() const {
        return dynamic_cast<FlyingCurrencyEffectPanel*>(GetPanel(COIN_EFFECT));
    }
};

}  // namespace plyfold
