#pragma once

#include "engine/scene/Component.h"
#include "world/IDoodadOnTapEffect.h"

#include <string>

namespace plyfold {

// Pays the reward `rewardId` names on the tap, flying it from the doodad to the HUD, and reports
// the collection. An empty or unknown id pays nothing.
class DoodadReward : public engine::Component, public IDoodadOnTapEffect {
public:
    std::string rewardId;

    std::optional<engine::Task<void>> OnTapped() override;

    // The template's name of a copy: every "(Clone)" taken out.
    static std::string TemplateName(std::string name);

    template <class V>
    void Fields(V& v) {
        v.Field("rewardId", rewardId);
    }
};

}  // namespace plyfold
