#pragma once

#include "engine/scene/Ref.h"
#include "ui/IReusableCell.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

#include <string>

namespace plyfold {

class CostButtonHelper;

// A cell of the shop list. The three kinds (tall store product, table row, special offer) are
// templates of this one component, told apart by their reuse id, so a reload recycles a kind's
// objects for the same kind only.
class ShopPackageCell : public UIElementCell, public IReusableCell {
public:
    std::string reuseId;
    // The contents of a tall store-product cell; none in the other kinds.
    engine::Ref<UIElementCellContainer> itemContainer;
    // The price button of a table cell.
    engine::Ref<CostButtonHelper> costButton;

    std::string GetReusableId() const override { return reuseId; }

    template <class V>
    void Fields(V& v) {
        UIElementCell::Fields(v);
        v.Field("reuseId", reuseId);
        v.Field("itemContainer", itemContainer);
        v.Field("costButton", costButton);
    }
};

}  // namespace plyfold
