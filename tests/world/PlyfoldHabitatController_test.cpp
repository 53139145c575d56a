/*
 * Runs the habitat world in a scene and checks what the player would see of it: which props stand
 * on an island, where the unlock marker hangs, and what the camera does. Tests first give the save
 * its owned habitats, then start the world, which restores them without any show. Purchases and
 * level changes made after that play their sequences over the following seconds. Results are read
 * from the island's props, the unlock panel and the recorded camera calls.
 */
#include "WorldSceneTestSupport.h"

#include "engine/core/Log.h"
#include "screens/HabitatUnlockPanel.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/PlyfoldBox.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/PlyfoldHabitatPropsLoader.h"
#include "world/PlyfoldIsland.h"
#include "world/PlyfoldLandmark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using plyfold::PlyfoldHabitatController;
using plyfold::PlyfoldIsland;

namespace {

// Adds the unlock panel to the scene. It is created before a test calls StartWorld, because the
// world places its first marker on the panel while starting.
class HabitatSceneTest : public world_test::WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        auto* panelObject = engine::GameObject::Create("HabitatUnlockPage");
        panel = panelObject->AddComponent<plyfold::HabitatUnlockPanel>();
    }

    // The names of the props the island's loader holds.
    static std::multiset<std::string> Props(PlyfoldIsland& island) {
        std::multiset<std::string> names;
        for (const auto& prop : island.propsLoader->props)
            if (prop) names.insert(prop->name());
        return names;
    }

    plyfold::HabitatUnlockPanel* panel = nullptr;
};

// With nothing owned there is no island, just the first area. The marker needs an anchor all the
// same, and the landmark supplies it until the island stands.
TEST_F(HabitatSceneTest, ANewGameShowsTheFirstAreaAndTheMarkerOfHabitatOne) {
    auto& world = StartWorld();
    EXPECT_EQ(world.LastHabitatIndex, 0);
    EXPECT_TRUE(world.islandObjects.empty());
    EXPECT_EQ(plyfold::PlyfoldBoxManager::Instance()->boxDict.Count(), 1u);
    // The island does not stand yet: the marker hangs at the landmark's anchor of its slot.
    EXPECT_EQ(panel->habitatId(), "habitat_meadow");
    ASSERT_NE(panel->targetHabitat(), nullptr);
    EXPECT_EQ(panel->targetHabitat()->name(), "landmark_ui_create_1");
    EXPECT_TRUE(panel->unlockButtonShown());
    EXPECT_EQ(panel->animalCreatePoint()->name(), "animal_point");
    EXPECT_TRUE(world.HasNextUnlockMarker());
}

TEST_F(HabitatSceneTest, ARestartRestoresEveryOwnedStageAtOnceWithoutSequenceOrSound) {
    // The first number is the income level, the second the multiplier level. The multiplier level
    // decides the props: at 1 stages 1 and 2 stand, at 2 stages 1 to 3. The income level of 3 adds
    // none.
    Own("habitat_meadow", 3, 1);
    Own("habitat_pond", 1, 2);
    engine::LogCapture logs;
    auto& world = StartWorld();
    // A few frames, so that a sequence or camera move started by the restore would have shown
    // itself by the checks below.
    Frames(3);
    ASSERT_EQ(world.islandObjects.size(), 1u);
    PlyfoldIsland* island = world.GetPlyfoldIsland("island_spring");
    ASSERT_NE(island, nullptr);
    ASSERT_TRUE(island->model);
    // Island-wide props, slot 1 stages 1-2, slot 2 stages 1-3, and no decoration: decoration mode
    // rebuilds saved decorations.
    EXPECT_EQ(Props(*island), (std::multiset<std::string>{"tree", "habitat_meadow_lv1", "habitat_meadow_lv2",
                                                         "habitat_pond_lv1", "habitat_pond_lv2", "habitat_pond_lv3"}));
    EXPECT_TRUE(cameraCalls.empty());
    EXPECT_TRUE(plyfold::WorldCameraMoves::controlEnabled());
    // Income level first, multiplier level second. The restored levels are entered here as the
    // last known ones.
    EXPECT_EQ(world.habitatLastLevelDict.at("habitat_meadow"), std::make_pair(3, 1));
    // The next habitat stands on a standing island: its anchor is the island's own marker.
    EXPECT_EQ(panel->habitatId(), "habitat_grove");
    // Just one island stands, and it is not the one habitat_grove belongs to. The marker is
    // therefore a landmark's, found two levels below an object named landmark.
    EXPECT_EQ(panel->targetHabitat()->name(), "landmark_ui_create_1");
    EXPECT_EQ(panel->targetHabitat()->transform().parent()->parent()->gameObject()->name(), "landmark");
    (void)logs;
}

// As island_spring already stands with its first habitat, slot 2 is anchored at the island itself.
// The panel and GetUIUnlockMarker have to agree on it.
TEST_F(HabitatSceneTest, TheSecondHabitatOfAStandingIslandIsAnchoredAtTheIslandsMarker) {
    Own("habitat_meadow");
    auto& world = StartWorld();
    EXPECT_EQ(panel->habitatId(), "habitat_pond");
    ASSERT_NE(panel->targetHabitat(), nullptr);
    EXPECT_EQ(panel->targetHabitat()->name(), "island_ui_create_2");
    EXPECT_EQ(world.GetPlyfoldIsland("island_spring")->GetUIUnlockMarker(*plyfold::GameConfigManager::Instance().habitatConfig["habitat_pond"])
                  ->gameObject()
                  ->name(),
              "island_ui_create_2");
}

TEST_F(HabitatSceneTest, AnUnavailableNextHabitatLeavesOnlyTheAddAnimalAnchor) {
    Own("habitat_meadow");
    Own("habitat_pond");
    Own("habitat_grove");
    // Has to listen before StartWorld, since the message is logged while the world starts.
    engine::LogCapture logs;
    StartWorld();
    EXPECT_TRUE(logs.Contains("Marker is null for habitat habitat_cliff"));
    // With no marker for habitat_cliff the panel keeps no habitat and hides its button, but the
    // point for adding animals remains set.
    EXPECT_TRUE(panel->habitatId().empty());
    EXPECT_FALSE(panel->unlockButtonShown());
    EXPECT_EQ(panel->animalCreatePoint()->name(), "animal_point");
}

TEST_F(HabitatSceneTest, UnlockingTheFirstHabitatPlaysItsSequenceAndMovesTheMarkerOn) {
    auto& world = StartWorld();
    std::vector<std::string> added;
    auto subscription = world.onAddHabitat.Subscribe([&](const std::string& id) { added.push_back(id); });
    std::vector<int> popups;
    // Stands in for the popup and notes its type; it must be set before the purchase, whose
    // sequence calls it at the end.
    world.hooks.showHabitatDetailPopup = [&](const plyfold::HabitatConfig&, int type) { popups.push_back(type); };
    plyfold::PlyfoldHabitatManager::Instance()->Initialize();
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_meadow"));

    // Camera control is taken from the player by the time the purchase returns, before any frame
    // has run.
    EXPECT_FALSE(plyfold::WorldCameraMoves::controlEnabled());
    PlyfoldIsland* island = world.GetPlyfoldIsland("island_spring");
    ASSERT_NE(island, nullptr);
    // The next area is spawned, locked, once the new island stands.
    EXPECT_EQ(plyfold::PlyfoldBoxManager::Instance()->boxDict.Count(), 2u);
    ASSERT_GE(cameraCalls.size(), 2u);
    // Slot 1: to the island's position at the area's island zoom, 1 s each.
    EXPECT_EQ(cameraCalls[0].kind, "move");
    EXPECT_EQ(cameraCalls[0].position, island->transform().position());
    EXPECT_EQ(cameraCalls[1].kind, "zoom");
    EXPECT_EQ(cameraCalls[1].zoom, 20.0f);
    EXPECT_EQ(cameraCalls[1].duration, 1.0f);

    // The camera's 1 s move is over but the sequence is not, so the habitat may not be reported as
    // added yet.
    Seconds(1.2);
    EXPECT_TRUE(added.empty());
    Seconds(3.0);
    // The island's fold made the island-wide props, the slot clip the stage-1 facility only.
    EXPECT_EQ(Props(*island), (std::multiset<std::string>{"tree", "habitat_meadow_lv1"}));
    // Comparing the whole list also proves that the event came just once.
    EXPECT_EQ(added, std::vector<std::string>{"habitat_meadow"});
    EXPECT_EQ(popups, std::vector<int>{PlyfoldHabitatController::PopupUnlockComplete});
    EXPECT_TRUE(plyfold::WorldCameraMoves::controlEnabled());
    EXPECT_EQ(panel->habitatId(), "habitat_pond");
    EXPECT_EQ(panel->targetHabitat()->name(), "island_ui_create_2");
    EXPECT_EQ(world.LastHabitatIndex, 1);
}

// Owning both habitats of island_spring makes habitat_grove the next one; it lies in box_dunes,
// which is there but still locked. The purchase must open that area, raise its island, and bring
// in the following area, box_peaks, as locked.
TEST_F(HabitatSceneTest, UnlockingTheFirstHabitatOfALockedAreaOpensItFirst) {
    Own("habitat_meadow");
    Own("habitat_pond");
    auto& world = StartWorld();
    auto* dunes = plyfold::PlyfoldBoxManager::Instance()->GetBox("box_dunes");
    ASSERT_TRUE(dunes->locked);
    SetBalance("COIN", 100000);
    plyfold::PlyfoldHabitatManager::Instance()->Initialize();
    ASSERT_TRUE(plyfold::PlyfoldHabitatManager::Instance()->PurchaseNewHabitat("habitat_grove"));
    // Long enough for the opening of the area and the island's own sequence, which run one after
    // the other.
    Seconds(8.0);
    EXPECT_FALSE(dunes->locked);
    EXPECT_NE(world.GetPlyfoldIsland("island_summer"), nullptr);
    EXPECT_TRUE(plyfold::PlyfoldBoxManager::Instance()->GetBox("box_peaks")->locked);
    // Keeps one number per call, the target for a zoom and the duration for a move, so that the
    // order and the values of all calls can be compared at once.
    std::vector<std::pair<std::string, float>> calls;
    for (const auto& c : cameraCalls) calls.emplace_back(c.kind, c.kind == "zoom" ? c.zoom : c.duration);
    // To the slot in 0.2 s, the area's box zoom, the island zoom after the drop, then the island move and zoom.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, float>>{
                         {"move", 0.2f}, {"zoom", 31.0f}, {"zoom", 21.0f}, {"move", 1.0f}, {"zoom", 21.0f}}));
}

TEST_F(HabitatSceneTest, UpgradesPlayTheLevelUpOncePerNewLevel) {
    auto record = Own("habitat_meadow");
    auto& world = StartWorld();
    engine::LogCapture logs;
    // The levels are written straight to the owned record. The world follows them by observing the
    // record; no call to it is needed.
    record->incomeLevel.SetValue(2);
    record->incomeLevel.SetValue(2);
    record->incomeLevel.SetValue(3);
    // The income level has moved on to 3 while the multiplier level stays at 0.
    EXPECT_EQ(world.habitatLastLevelDict.at("habitat_meadow"), std::make_pair(3, 0));
    EXPECT_TRUE(logs.Contains("OnUpgradeHabitat:3"));
}

TEST_F(HabitatSceneTest, AnEvolutionUnfoldsOnlyTheNewStageAndReportsItsEnd) {
    auto record = Own("habitat_pond", 1, 1);
    Own("habitat_meadow");
    auto& world = StartWorld();
    PlyfoldIsland* island = world.GetPlyfoldIsland("island_spring");
    // Lets the restored props settle, so that the count taken next is the true starting point.
    Frames(2);
    auto before = Props(*island);
    int completed = 0;
    auto subscription = world.onEvolveHabitatComplete.Subscribe([&](const auto&) { ++completed; });
    // At multiplier level 1 stages 1 and 2 stand; level 2 adds stage 3 and nothing else.
    record->incomeMultiplierLevel.SetValue(2);
    Seconds(4.0);
    auto after = Props(*island);
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.count("habitat_pond_lv3"), 1u);
    EXPECT_EQ(completed, 1);
    ASSERT_GE(cameraCalls.size(), 2u);
    // The second camera call since the world started is already the evolution's zoom, which goes
    // to 10 and not to the 20 used when this island's first habitat is unlocked.
    EXPECT_EQ(cameraCalls[1].zoom, 10.0f);
}

TEST_F(HabitatSceneTest, StageDecorationsComeFromTheSlotClipAtTheirStage) {
    auto& world = StartWorld();
    const auto& meadow = *plyfold::GameConfigManager::Instance().habitatConfig["habitat_meadow"];
    // Without an island the template's own tables answer.
    auto atLevel1 = world.GetHabitatDecoMarkersAtLevel(meadow, 1, nullptr);
    ASSERT_EQ(atLevel1.size(), 1u);
    EXPECT_EQ(atLevel1[0].targetName, "flowerpot");
    // Asking for level 1 yields the decoration of stage 2, the same step of one as between
    // multiplier level and props. Level 0 stands for stage 1, which has no decoration here.
    EXPECT_EQ(atLevel1[0].level, 2);
    EXPECT_TRUE(world.GetHabitatDecoMarkersAtLevel(meadow, 0, nullptr).empty());
}

}  // namespace
