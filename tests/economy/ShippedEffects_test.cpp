// The shipped attribute effects, as the game routes them: an effect whose attribute its targets do
// not hold changes nothing and reports nothing, so every effect must name an attribute that the
// sets of its targeting type really carry.
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/config/AttributeEffectConfig.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "engine/platform/Platform.h"
#include "support/ShippedTablesTest.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/MaterialBox.h"
#include "world/MaterialCurrencyGenerator.h"
#include "world/config/HabitatConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plyfold::AttributeEffectTargetingType;
using plyfold::GameConfigManager;

using ShippedEffectsTest = testing_support::ShippedTablesTest;

// One default-built object of each kind stands for all targets of its type, because only attribute
// keys are compared here and no effect is applied. The global set is taken from the world
// singleton.
TEST_F(ShippedEffectsTest, EveryEffectNamesAnAttributeItsTargetsCarry) {
    GameConfigManager& tables = GameConfigManager::Instance();
    const plyfold::HabitatCurrencyGenerator habitat;
    const plyfold::HeartCurrencyGenerator heart;
    const plyfold::MaterialCurrencyGenerator material;
    const plyfold::MaterialBox box;
    const plyfold::AttributeSet& global = plyfold::PlyfoldWorld::Instance()->globalAttributes;
    // Without rows the loop below would pass while checking nothing.
    ASSERT_FALSE(tables.attributeEffectConfig.GetIds().empty());
    for (const plyfold::AttributeEffectConfig& effect : tables.attributeEffectConfig) {
        if (!effect.levelTableId.empty()) {
            const plyfold::GachaAnimalEffectLevelTableConfig* levels = tables.gachaAnimalEffectLevelTableConfig[effect.levelTableId];
            // A level table is optional, but once named it is dereferenced on the next line. A
            // missing one therefore ends the whole test here, and the effects after it go
            // unchecked.
            ASSERT_NE(levels, nullptr) << effect.id;
            EXPECT_FALSE(levels->effects.empty()) << effect.id;
        }
        // A composite is checked as a list of other effects in the same table. Its members come up
        // in this loop as rows of their own, so their attributes are checked there and the
        // composite skips the switch.
        if (effect.effectType == plyfold::AttributeEffectType::Composite) {
            EXPECT_FALSE(effect.compositeIds.empty()) << effect.id;
            for (const std::string& member : effect.compositeIds) EXPECT_NE(tables.attributeEffectConfig[member], nullptr) << effect.id;
            continue;
        }
        const std::string& key = effect.attribute;
        switch (effect.targetingType) {
            case AttributeEffectTargetingType::HabitatSpecific:
                EXPECT_NE(tables.habitatConfig[effect.targetId], nullptr) << effect.id << " aims at no habitat";
                // A habitat-specific effect needs both its habitat row and the key, hence no
                // break.
                [[fallthrough]];
            case AttributeEffectTargetingType::HabitatAll: EXPECT_TRUE(habitat.attributes.ContainsKey(key)) << effect.id; break;
            case AttributeEffectTargetingType::Heart: EXPECT_TRUE(heart.attributes.ContainsKey(key)) << effect.id; break;
            case AttributeEffectTargetingType::Global: EXPECT_TRUE(global.ContainsKey(key)) << effect.id; break;
            case AttributeEffectTargetingType::Material:
                // Either set will do: a key carried by the generator but not by the box still
                // passes, and so does the reverse.
                EXPECT_TRUE(material.attributes.ContainsKey(key) || box.attributes.ContainsKey(key)) << effect.id;
                break;
            default: ADD_FAILURE() << effect.id << " has no targeting type the effects reach";
        }
    }
}

}  // namespace
