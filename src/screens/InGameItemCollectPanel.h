#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <utility>

namespace engine {
class GameObject;
}

namespace plyfold {

class HeartGeneratorCellContainer;
class PowerupRewardCollectorCellContainer;

// The markers of items waiting in the world (page 2 of the game view): heart bubbles and
// power-up pickups. It only publishes the collect clicks.
class InGameItemCollectPanel : public ViewPanel {
public:
    // The cell index in its container and the marker's icon, where a reward flight starts.
    using CollectClick = std::pair<int, engine::GameObject*>;
    engine::rx::Subject<CollectClick> onClickCollectHeart;
    engine::rx::Subject<CollectClick> onClickCollectPowerup;
    engine::Ref<HeartGeneratorCellContainer> heartCollectorList;
    engine::Ref<PowerupRewardCollectorCellContainer> powerupCollectorList;

    void Initialize() override;
    void UpdatePosition();

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("heartCollectorList", heartCollectorList);
        v.Field("powerupCollectorList", powerupCollectorList);
    }
};

}  // namespace plyfold
