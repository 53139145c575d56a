#pragma once

#include "economy/VirtualItem.h"
#include "engine/scene/Ref.h"
#include "ui/UIElementCell.h"

#include <vector>

namespace plyfold {

class UIElementCellContainer;

// An element cell that lists rewards in an inner element container, one item cell per reward
// (its icon in icon slot 0, its quantity in text slot 0).
class MultiItemCell : public UIElementCell {
public:
    // A quantity of exactly one shows as "1" instead of no text.
    bool quantityShowOne = false;
    engine::Ref<UIElementCellContainer> itemContainer;

    virtual void SetItems(const std::vector<VirtualItem>& items);
    virtual void SetItem(const VirtualItem& item, UIElementCell* cell);

    // The quantity text of a reward cell: one as "1" or nothing, gems in full digits, anything
    // else in the short form with a letter suffix.
    static std::string QuantityText(const VirtualItem& item, bool showOne);

    template <class V>
    void Fields(V& v) {
        UIElementCell::Fields(v);
        v.Field("quantityShowOne", quantityShowOne);
        v.Field("itemContainer", itemContainer);
    }
};

}  // namespace plyfold
