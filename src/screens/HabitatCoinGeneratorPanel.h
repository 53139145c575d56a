#pragma once

#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace plyfold {

class CoinGeneratorCellContainer;
class HabitatCurrencyGenerator;

// The coin markers page (page 1 of the game view). It only publishes the collect clicks; the
// game view controller decides what a click does.
class HabitatCoinGeneratorPanel : public ViewPanel {
public:
    // The generator and the marker's coin icon, where the reward flight starts.
    using CollectClick = std::pair<std::shared_ptr<HabitatCurrencyGenerator>, engine::GameObject*>;
    engine::rx::Subject<CollectClick> onClickCollect;
    engine::Ref<CoinGeneratorCellContainer> coinGeneratorContainer;

    void Initialize() override;
    void UpdateHabitats(const std::vector<std::shared_ptr<HabitatCurrencyGenerator>>& habitats);
    void UpdatePosition();

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("coinGeneratorContainer", coinGeneratorContainer);
    }
};

}  // namespace plyfold
