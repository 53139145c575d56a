/*
 * Gathers attribute key strings in nested structs, so that code names a constant instead of
 * spelling out a string. The structs only group names: an AttributeSet looks an attribute up by
 * the string alone, so two constants with equal text reach the same entry in one set. Changing a
 * string changes which entry is found, while renaming a constant does not.
 */
#pragma once

#include <string>

namespace plyfold {

// The keys under which owners store their attributes. Several constants are named differently
// from the key they hold; the key string is what sets, effects and content use.
struct AttributeKeys {
    struct Habitat {
        static inline const std::string IncomeLevel = "IncomeLevel";
        static inline const std::string IncomeMultiplierLevel = "IncomeMultiplierLevel";
        static inline const std::string Income = "Income";
        // The stored key is the short "Multiplier", so a lookup by the literal text
        // "IncomeMultiplier" does not reach this entry.
        static inline const std::string IncomeMultiplier = "Multiplier";
        static inline const std::string IncomeUpgradeCost = "IncomeUpgradeCost";
        static inline const std::string IncomeMultiplierUpgradeCost = "IncomeMultiplierUpgradeCost";
        static inline const std::string IncomeInterval = "IncomeInterval";
        static inline const std::string IncomeXMultiplier = "IncomeXMultiplier";
        static inline const std::string FinalIncome = "FinalIncome";
    };
    // Both strings equal the ones in Habitat, so code reading FinalIncome or IncomeInterval works
    // the same on a set filled through either group.
    struct CurrencyGenerator {
        static inline const std::string FinalIncome = "FinalIncome";
        static inline const std::string IncomeInterval = "IncomeInterval";
    };
    // The parameters of an effect.
    struct AttributeEffect {
        static inline const std::string Value = "Value";
        static inline const std::string Count = "Count";
        static inline const std::string Level = "Level";
        static inline const std::string TargetId = "TargetId";
    };
    struct Global {
        static inline const std::string OfflineRewardTime = "OfflineRewardTime";
        static inline const std::string DoubleHeartChance = "DoubleHeartChance";
        // The six constants here that end in Multiplier hold keys without that suffix:
        // BoxRewardMultiplier looks up "BoxReward".
        static inline const std::string BoxRewardMultiplier = "BoxReward";
        static inline const std::string PhotoMissionRewardMultiplier = "PhotoMissionReward";
        static inline const std::string CameraMissionRewardMultiplier = "CameraMissionReward";
        static inline const std::string TreasureShipRewardMultiplier = "TreasureShipReward";
        static inline const std::string HabitatUpgradeCostMultiplier = "HabitatUpgradeCost";
        static inline const std::string AnimalPurchaseCostMultiplier = "AnimalPurchaseCost";
        static inline const std::string UnlimitedCurrency = "UnlimitedCurrency";
    };
    // The plain and the ExcludingEffects keys name separate entries, so storing under one leaves
    // the other as it was.
    struct Statistic {
        static inline const std::string CoinPerSecondExcludingEffects = "CoinPerSecondExcludingEffects";
        static inline const std::string HeartPerSecondExcludingEffects = "HeartPerSecondExcludingEffects";
        static inline const std::string CoinPerSecond = "CoinPerSecond";
        static inline const std::string HeartPerSecond = "HeartPerSecond";
    };
    struct MaterialGenerator {
        static inline const std::string ExtraCollectionChance = "ExtraCollectionChance";
        static inline const std::string ExtraMaterialChance = "ExtraMaterialChance";
        static inline const std::string NormalItemPrice = "NormalItemPrice";
        static inline const std::string MaterialItemPrice = "MaterialItemPrice";
        // Spelled so in content.
        static inline const std::string RecipedItemPrice = "RecipedlItemPrice";
        // Same text as in Habitat and CurrencyGenerator, as is FinalIncome below.
        static inline const std::string IncomeInterval = "IncomeInterval";
        static inline const std::string FinalIncome = "FinalIncome";
    };
    struct MaterialBox {
        // Equal to AttributeEffect::Level, so the two would share one entry if they were ever
        // stored in the same set.
        static inline const std::string Level = "Level";
        static inline const std::string BoxSize = "BoxSize";
    };
};

}  // namespace plyfold
