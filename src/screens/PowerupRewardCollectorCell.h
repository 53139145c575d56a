#pragma once

#include "screens/InGameItemCollectorCell.h"

#include <glm/vec3.hpp>

#include <vector>

namespace plyfold {

// A power-up pickup marker: the power-up's icon and preview rewards, raised above the pickup by
// an offset per power-up type. A pickup riding on something that shows its own marker shows none.
class PowerupRewardCollectorCell : public InGameItemCollectorCell {
public:
    // Indexed by PowerupType.
    std::vector<glm::vec3> offsetForPowerupType;

    void UpdatePosition() override;

    template <class V>
    void Fields(V& v) {
        InGameItemCollectorCell::Fields(v);
    }

protected:
    void Bind(engine::rx::CompositeDisposable& disposable) override;
};

}  // namespace plyfold
