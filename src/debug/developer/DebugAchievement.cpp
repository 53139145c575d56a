/*
 * Builds one button per achievement whose unlock condition is of a type accepted by IsCountedType.
 * A press reads that type's number from the "Default" counters and writes it back one higher,
 * directly in the unlock condition records. Achievements that share a type get separate buttons
 * that raise the same counter.
 */
#include "debug/developer/DebugAchievement.h"

#include "economy/AchievementManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/AchievementConfig.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/EnumInfo.h"

#include <memory>

namespace plyfold::devtools {

namespace {

// The types the menu counts by hand. Not the wallet's list of counted types: this one keeps
// NotInUse and leaves out the advert and exploration counters, which have commands elsewhere.
bool IsCountedType(UnlockConditionType type) {
    switch (type) {
        case UnlockConditionType::HabitatEvoCount:
        case UnlockConditionType::RewardBoxCount:
        case UnlockConditionType::TreasureShipCount:
        case UnlockConditionType::NotInUse:
        case UnlockConditionType::PhotoMissionCount:
        case UnlockConditionType::TimeTokenCount:
        case UnlockConditionType::TreasureChestCount:
        case UnlockConditionType::PlyfoldHeartCount:
        case UnlockConditionType::CameraMissionReward:
            return true;
        default:
            return false;
    }
}

}  // namespace

void DebugAchievement::Init() {
    for (const AchievementConfig* achievement : AchievementManager::Instance()->AchievementConfigList()) {
        const UnlockConditionConfig* condition = achievement ? achievement->unlockConditionConfig() : nullptr;
        // Entries without an achievement or condition are skipped too, since there is no type to
        // read from them.
        if (!condition || !IsCountedType(condition->type)) continue;
        const UnlockConditionType type = condition->type;
        AddMenuButton([type] {
            auto& counters = UnlockConditionManager::unlockConditionRecord().records["Default"];
            // The map is created by the first press that finds none, so counting works before any
            // event was recorded.
            if (!counters) counters = std::make_shared<UnlockConditionManager::CounterMap>();
            const std::string key = UnlockConditionManager::GetRecordKey("Default", type);
            engine::BigInteger count(0);
            // The count starts at 0, so a type without an entry is stored as 1, while a stored 4
            // becomes 5.
            counters->TryGetValue(key, count);
            counters->Set(key, count + 1);
        }, engine::Enum::GetName(type));
    }
}

}  // namespace plyfold::devtools
