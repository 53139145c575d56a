/*
 * Checks the rule that decides which markers of an island get their props, by running a table of
 * cases through PlyfoldIsland::LoadPredicate. The outcome depends on the marker's type, slot and
 * stage, on the level mapped for that slot, and on whether the island is new or being restored.
 * The tests build no island; they pass plain marker data and a level map.
 */
#include "WorldSceneTestSupport.h"

#include "world/ModelMarkerData.h"
#include "world/PlyfoldIsland.h"

#include <gtest/gtest.h>

using plyfold::ModelMarkerData;
using plyfold::ModelMarkerType;
using plyfold::PlyfoldIsland;

namespace {

class IslandPredicateTest : public world_test::WorldSceneTest {};

ModelMarkerData Marker(ModelMarkerType type, const std::string& habitat, int index, int level) {
    ModelMarkerData marker;
    marker.type = type;
    marker.habitatName = habitat;
    marker.index = index;
    marker.level = level;
    return marker;
}

// Which props an unlock tween makes, for a map of slot 1 at level 0 and slot 2 at level 2.
TEST_F(IslandPredicateTest, PicksTheStagesOfTheMappedSlots) {
    // The keys read "habitat_pond" while the markers say "pond_habitat", so comparing the two
    // strings directly would find no match.
    PlyfoldIsland::HabitatLevelMap levels;
    levels.Set("habitat_meadow", 0);
    levels.Set("habitat_pond", 2);
    struct Case {
        ModelMarkerData marker;
        bool newlyCreated;
        bool restoring;
        bool expected;
    };
    // A habitat at level L has reached stage L + 1. The pond at level 2 therefore takes stages 1
    // and 3 but not 4 when restoring, and stage 3 but not 2 otherwise.
    const std::vector<Case> cases = {
        {Marker(ModelMarkerType::Props, "", 1, 0), true, true, true},                 // island-wide, new island
        {Marker(ModelMarkerType::Props, "", 1, 0), false, false, false},              // island-wide, standing island
        {Marker(ModelMarkerType::FacilityProps, "pond_habitat", 2, 3), true, true, true},   // up to stage L + 1
        {Marker(ModelMarkerType::FacilityProps, "pond_habitat", 2, 1), true, true, true},
        {Marker(ModelMarkerType::FacilityProps, "pond_habitat", 2, 4), true, true, false},
        {Marker(ModelMarkerType::FacilityProps, "pond_habitat", 2, 3), false, false, true},  // only the stage reached
        {Marker(ModelMarkerType::FacilityProps, "pond_habitat", 2, 2), false, false, false},
        {Marker(ModelMarkerType::FacilityProps, "meadow_habitat", 1, 1), false, false, true},
        {Marker(ModelMarkerType::FacilityProps, "other_habitat", 3, 1), true, false, false},  // slot not mapped
        {Marker(ModelMarkerType::Deco, "meadow_habitat", 1, 1), true, true, false},           // decorations: not restored
        {Marker(ModelMarkerType::Deco, "meadow_habitat", 1, 1), false, false, true},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(PlyfoldIsland::LoadPredicate(cases[i].marker, cases[i].newlyCreated, &levels, cases[i].restoring),
                  cases[i].expected)
            << "case " << i;
    // Without a map every habitat prop counts.
    EXPECT_TRUE(PlyfoldIsland::LoadPredicate(Marker(ModelMarkerType::FacilityProps, "x_habitat", 7, 9), false, nullptr, false));
}

}  // namespace
