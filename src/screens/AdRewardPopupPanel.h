#pragma once

#include "economy/Currency.h"
#include "engine/core/BigInteger.h"
#include "screens/CostButtonHelper.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <string>
#include <vector>

namespace plyfold {

struct PowerupRewardConfig;

// The offer of a power-up reward paid by a rewarded video: its icon, name and description, one
// cell per reward currency, the advert price button (button 0, its look kept by costButton), and
// the row of the advert quest with its claim button (button 1).
class AdRewardPopupPanel : public ViewPanel {
public:
    engine::Ref<UIElementCellContainer> rewardCellContainer;
    engine::Ref<UIElementCell> questInfoCell;
    // The look of button 0: coupons, or the placement's advert loading or ready.
    engine::Ref<CostButtonHelper> costButton;
    std::string placementID;
    // The currencies the offer shows, one per cell.
    std::vector<Currency> rewards;

    void Setup(const PowerupRewardConfig& config, const std::string& placement);
    // Refills the advert quest's row; also run each time the page starts to show.
    void UpdateQuest();
    // None for an index beyond the cells.
    UIElementCell* GetRewardCell(int index) const;

    // What the quest row shows of a progress towards a target: both compared as big integers
    // first, so a progress beyond any machine integer shows the full target; a target of 0 or
    // less shows an empty bar.
    struct QuestProgress {
        std::string text;
        float fill = 0;
    };
    static QuestProgress ProgressOf(const engine::BigInteger& progress, const engine::BigInteger& target);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("rewardCellContainer", rewardCellContainer);
        v.Field("questInfoCell", questInfoCell);
        v.Field("costButton", costButton);
        v.Field("placementID", placementID);
    }

protected:
    void OnTweenShowStart() override;
};

}  // namespace plyfold
