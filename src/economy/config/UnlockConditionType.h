/*
 * Numbers the quantities an unlock condition can measure and describes them by name to the
 * engine's enum support. UnlockConditionConfig holds one of these as its type, next to the target
 * and the comparison operation.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The quantity an unlock condition measures. The member names are part of saved record keys, so
// they stay as they are spelled (NerverUnlock included).
enum class UnlockConditionType : int32_t {
    // UnlockConditionConfig starts with this type, so it stays in force until another is set.
    HabitatLevel = 0,
    HabitatEvoCount = 1,
    NormalPlyfoldCount = 2,
    RewardBoxCount = 3,
    TreasureShipCount = 4,
    // Every value is written out, so this entry keeps 5 taken and the later numbers do not depend
    // on it.
    NotInUse = 5,
    PhotoMissionCount = 6,
    TimeTokenCount = 7,
    TreasureChestCount = 8,
    PlyfoldHeartCount = 9,
    CompleteTutorial = 10,
    CurrencyCurrentValue = 11,
    CurrencyHabitatAffordable = 12,
    Composite = 13,
    // Respelling this would change the record keys built from it, and they would no longer match
    // those in existing saves.
    NerverUnlock = 14,
    ViewPanelShow = 15,
    HabitatEvoLevel = 16,
    DecoCount = 17,
    PaintTool = 18,
    RewardedAdCount = 19,
    // This type also uses the record's subTarget, as the minimum exploration level.
    PlyfoldExplorationLevel = 20,
    ExplorationRewardCollectCount = 21,
    ExplorationStartCount = 22,
    ShopPackagePurchased = 23,
    HabitatUpgradeCount = 24,
    HabitatUnlockCount = 25,
    PowerupRewardVisualCreate = 26,
    CurrencyPlyfoldAffordable = 27,
    GlobalEffectExists = 28,
    CameraMissionReward = 29,
};

}  // namespace plyfold

// A new type must be added to this list as well as to the enum, spelled the same.
ENGINE_DESCRIBE_ENUM(plyfold::UnlockConditionType, HabitatLevel, HabitatEvoCount, NormalPlyfoldCount,
                     RewardBoxCount, TreasureShipCount, NotInUse, PhotoMissionCount, TimeTokenCount,
                     TreasureChestCount, PlyfoldHeartCount, CompleteTutorial, CurrencyCurrentValue,
                     CurrencyHabitatAffordable, Composite, NerverUnlock, ViewPanelShow, HabitatEvoLevel,
                     DecoCount, PaintTool, RewardedAdCount, PlyfoldExplorationLevel,
                     ExplorationRewardCollectCount, ExplorationStartCount, ShopPackagePurchased,
                     HabitatUpgradeCount, HabitatUnlockCount, PowerupRewardVisualCreate,
                     CurrencyPlyfoldAffordable, GlobalEffectExists, CameraMissionReward)
