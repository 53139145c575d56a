#pragma once

#include "economy/VirtualItem.h"
#include "economy/config/VirtualItemCostType.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace plyfold {

struct ShopPackageConfig;

// The detail page of one shop package before it is bought: its name, description, a look by its
// group, its contents or main value, and the main button with the price. Button 0 buys, button 1
// restores earlier store purchases; the page itself pays nothing.
class ShopPackagePopupPanel : public ViewPanel {
public:
    static constexpr int kBuyButton = 0;
    static constexpr int kRestoreButton = 1;

    engine::Ref<UIElementCellContainer> itemContainer;

    // Fills every slot the page shows, so nothing of the package shown before stays behind.
    void Setup(const ShopPackageConfig& packageConfig);
    // The main button by cost type.
    void SetPrice(VirtualItemCostType costType, const std::string& currencyType, const std::string& valueString);
    void SetItems(const std::vector<std::pair<VirtualItem, int>>& items);
    void ShowQty(bool show, int qty);
    const std::string& packageId() const { return packageId_; }
    // During Setup the texts are gathered and written once each at its end: a text emptied and
    // refilled within one frame is not redrawn.
    void SetText(const std::string& text, int index) override;

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("itemContainer", itemContainer);
    }

private:
    // Back to what no package has set: no contents, badges off; the texts at the end of Setup.
    void ClearSlots();

    std::string packageId_;
    bool gathering_ = false;
    std::map<int, std::string> gathered_;
};

}  // namespace plyfold
