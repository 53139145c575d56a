#pragma once

#include "ui/UIElementCellContainer.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace plyfold {

class HabitatCurrencyGenerator;

// The coin markers: one cell per habitat generator it is given.
class CoinGeneratorCellContainer : public UIElementCellContainer {
public:
    // The generators shown; unset until the world hands them over (the preset count applies).
    std::optional<std::vector<std::shared_ptr<HabitatCurrencyGenerator>>> Habitats;

    int GetNumberOfCell() override;
    // None for an index outside the list.
    std::shared_ptr<HabitatCurrencyGenerator> GetPlyfoldHabitat(int index) const;
    // The collect point of that habitat on its spawned island; none while the island is not there.
    engine::Transform* GetCurrencyPoint(int index) const;
    void UpdatePosition();

    template <class V>
    void Fields(V& v) {
        UIElementCellContainer::Fields(v);
    }
};

}  // namespace plyfold
