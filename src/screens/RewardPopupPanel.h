#pragma once

#include "economy/VirtualItem.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace plyfold {

class UIElementCell;

// The reward page: a title, a message, an optional icon and one cell per reward. Its cells are
// where the reward flights start. The daily-reward calendar and the habitat detail page derive
// from it and fill their cells their own way.
class RewardPopupPanel : public ViewPanel {
public:
    // Image slots.
    static constexpr int kIconImage = 0;
    static constexpr int kCostCurrencyImage = 2;
    // Text slots.
    static constexpr int kNameText = 0;
    static constexpr int kMsgText = 1;
    static constexpr int kCostButtonText = 2;
    static constexpr int kCostValueText = 3;
    static constexpr int kTextButtonText = 4;
    // Switch slots.
    static constexpr int kAffordableSwitch = 0;
    static constexpr int kPopupTypeSwitch = 1;
    static constexpr int kIconSwitch = 2;
    static constexpr int kCanCloseSwitch = 3;
    static constexpr int kNotPurchaseSwitch = 4;

    engine::Ref<UIElementCellContainer> rewardCellContainer;
    bool hideIconIfNull = true;
    std::vector<VirtualItem> rewards;

    void Setup(const std::string& titleKey, const std::string& messageKey, const std::shared_ptr<engine::Sprite>& icon,
               std::vector<VirtualItem> rewardItems);
    // None for an index beyond the cells.
    UIElementCell* GetRewardCell(int index) const;

    virtual void UpdateRewards();
    virtual void SetRewardItemCell(int index, UIElementCell* cell);

    // The amount a reward cell shows: nothing for a quantity not above 0, plain digits for gems,
    // the friendly form for everything else.
    static std::string RewardAmountText(const VirtualItem& item);

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("rewardCellContainer", rewardCellContainer);
        v.Field("hideIconIfNull", hideIconIfNull);
    }
};

}  // namespace plyfold
