#pragma once

#include "animals/config/PlyfoldAnimalCostType.h"
#include "animals/config/PlyfoldAnimalType.h"
#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "engine/core/BigInteger.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct AttributeEffectConfig;
struct HabitatConfig;
struct PlyfoldAnimalVisualConfig;
struct UnlockConditionConfig;

// A kind of paper animal; its cost parameters are read from `parameters` by cost type.
struct PlyfoldAnimalConfig : public StaticGameConfig {
    int32_t index = 0;     // place in the creature catalogue
    std::string visualId;  // the PlyfoldAnimalVisualConfig
    std::string effectId;
    std::string unlockId;   // empty means always unlocked
    std::string habitatId;  // empty: a random owned habitat per instance
    PlyfoldAnimalType type = PlyfoldAnimalType::None;
    PlyfoldAnimalCostType costType = PlyfoldAnimalCostType::Normal;
    std::string explorationBonusLoot;

    // The kind's look; every visual property reads it. None (logged by the table) when missing.
    const PlyfoldAnimalVisualConfig* visualConfig() const;
    // The fields of the visual record; empty when the visual record is missing.
    std::string groupId() const;
    std::string assetId() const;
    std::string iconRenderId() const;
    std::string templatePath() const;
    std::string interactionId() const;
    // Localisation keys follow the look, so kinds sharing a look share their texts.
    std::string displayName() const override { return visualId + "_name"; }
    std::string desc() const override { return visualId + "_desc"; }

    const AttributeEffectConfig* effectConfig() const;
    const UnlockConditionConfig* unlockConditionConfig() const;
    const HabitatConfig* habitatConfig() const;

    // Parameters of a Fixed price.
    struct PlyfoldAnimalFixedCostParams {
        std::string type;  // currency key
        engine::BigInteger value;
        template <class V>
        void Fields(V& v) {
            v.Field("type", type);
            v.Field("value", value);
        }
    };
    // Parameters of a Merge price: instances of another kind given up.
    struct PlyfoldAnimalMergeAnimalCostParams {
        std::string animalId;
        int32_t count = 0;
        template <class V>
        void Fields(V& v) {
            v.Field("animalId", animalId);
            v.Field("count", count);
        }
    };
    // Parameters of a Card price: the card id whose card currency pays.
    struct PlyfoldAnimalCardCostParams {
        std::string animalId;
        template <class V>
        void Fields(V& v) {
            v.Field("animalId", animalId);
        }
    };

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("index", index);
        v.Field("visualId", visualId);
        v.Field("effectId", effectId);
        v.Field("unlockId", unlockId);
        v.Field("habitatId", habitatId);
        v.Field("type", type);
        v.Field("costType", costType);
        v.Field("explorationBonusLoot", explorationBonusLoot);
    }
};

using PlyfoldAnimalConfigAsset = DataAsset<PlyfoldAnimalConfig>;

}  // namespace plyfold
