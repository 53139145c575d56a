#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

// How a habitat looks and where it stands.
struct HabitatVisualConfig : public StaticGameConfig {
    std::string islandId;     // the IslandConfig that carries the habitat
    std::string assetId;      // the habitat's asset set
    int32_t islandIndex = 0;  // 1-based slot on its island

    // The name key stays id + "_name"; every habitat shares one description and the page texts.
    std::string desc() const override { return "habitat_desc"; }
    std::string upgradeName() const { return "habitat_upgrade_name"; }
    std::string upgradeDesc() const { return "habitat_upgrade_desc"; }
    std::string evolutionName() const { return "habitat_evolution_name"; }
    std::string evolutionDesc() const { return "habitat_evolution_desc"; }
    std::string evolutionLevel0Desc() const { return "habitat_evolution_level_0_desc"; }
    std::string evolutionLevel0CompletedDesc() const { return "habitat_evolution_level_0_complete_desc"; }

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("islandId", islandId);
        v.Field("assetId", assetId);
        v.Field("islandIndex", islandIndex);
    }
};

using HabitatVisualConfigAsset = DataAsset<HabitatVisualConfig>;

}  // namespace plyfold
