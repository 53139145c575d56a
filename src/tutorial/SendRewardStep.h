#pragma once

#include "economy/config/VirtualItemType.h"
#include "tutorial/Step.h"

#include <string>
#include <vector>

namespace plyfold {

// Grants the reward record `rewardConfigKey` and the inline `items` (in that order), and with
// showPopup shows what was granted in the reward popup, waits for the player to close it and flies
// the rewards from its cells to the HUD. The balances are granted before the popup shows; the
// HUD's displayed balances are held for the presentation and released on every way out.
class SendRewardStep : public Step {
public:
    struct VirtualItemData {
        VirtualItemType type = VirtualItemType::Currency;
        std::string metadataString;
        // Whole units: a fraction is dropped.
        double quantity = 0;

        template <class V>
        void Fields(V& v) {
            v.Field("type", type);
            v.Field("metadataString", metadataString);
            v.Field("quantity", quantity);
        }
    };

    std::string rewardConfigKey;
    std::vector<VirtualItemData> items;
    bool showPopup = false;

    engine::Task<bool> Run(CancellationSource cancellation) override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        Step::Fields(v);
        v.Field("rewardConfigKey", rewardConfigKey);
        v.Field("items", items);
        v.Field("showPopup", showPopup);
    }
};

}  // namespace plyfold
