#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/config/GachaOutcomeContent.h"
#include "economy/config/OutcomeCondition.h"

#include <vector>

namespace plyfold {

// One pull of a gacha: the outcomes it draws from by weight.
struct GachaPullConfig : public StaticGameConfig {
    OutcomeCondition condition = OutcomeCondition::None;
    std::vector<GachaOutcomeContent> contentSettings;
    bool absoluteProbability = false;  // weights are absolute shares of 1; the remainder draws nothing

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("condition", condition);
        v.Field("contentSettings", contentSettings);
        v.Field("absoluteProbability", absoluteProbability);
    }
};

using GachaPullConfigAsset = DataAsset<GachaPullConfig>;

}  // namespace plyfold
