/*
 * Defines the keys under which tutorials are looked up, queued and recorded, and describes them to
 * the engine so that a key can be turned into its name and a name parsed back.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The tutorials, saved and reported by member name: the main line 0 to 8, the dynamic ones from
// 101.
enum class TutorialCheckpoint : int32_t {
    Introduction = 0,
    UnlockHabitat01 = 1,
    UpgradeHabitat01 = 2,
    SpawnAnimal01 = 3,
    EvolveHabitat01 = 4,
    UnlockHabitat02 = 5,
    SpawnAnimal02 = 6,
    DailyReward = 7,
    Decoration = 8,
    Dynamic_Cleaning = 101,
    Dynamic_Customization = 102,
    Dynamic_Seamonster = 103,
    Dynamic_Crane = 104,
    Dynamic_QuestResearch = 105,
    Dynamic_Paint = 106,
    Dynamic_IslandDeco = 107,
    Dynamic_Achievement = 108,
    Dynamic_Exploration = 109,
};

}  // namespace plyfold

// A new member has to be listed here as well as in the enum, because the save, the analytics
// events and condition data go by name. Renaming a member leaves its old save entry without a
// match.
ENGINE_DESCRIBE_ENUM(plyfold::TutorialCheckpoint, Introduction, UnlockHabitat01, UpgradeHabitat01,
                     SpawnAnimal01, EvolveHabitat01, UnlockHabitat02, SpawnAnimal02, DailyReward, Decoration,
                     Dynamic_Cleaning, Dynamic_Customization, Dynamic_Seamonster, Dynamic_Crane,
                     Dynamic_QuestResearch, Dynamic_Paint, Dynamic_IslandDeco, Dynamic_Achievement,
                     Dynamic_Exploration)
