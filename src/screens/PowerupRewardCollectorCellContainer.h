#pragma once

#include "screens/InGameItemCollectorCellContainer.h"
#include "world/PowerupRewardVisualData.h"

namespace plyfold {

// The power-up pickup markers. Camera mission pickups have no marker (the camera mission page
// shows them), so they are left out of the list.
class PowerupRewardCollectorCellContainer : public InGameItemCollectorCellContainer<PowerupRewardVisualData> {
public:
    void UpdateList(std::vector<std::shared_ptr<PowerupRewardVisualData>> list) override;
    using InGameItemCollectorCellContainer<PowerupRewardVisualData>::UpdateList;

    // True for the pickups that get no marker.
    static bool IsHidden(const PowerupRewardVisualData& record);

    template <class V>
    void Fields(V& v) {
        UIElementCellContainer::Fields(v);
    }

protected:
    bool Accepts(const PowerupRewardVisualData& record) const override { return !IsHidden(record); }
};

}  // namespace plyfold
