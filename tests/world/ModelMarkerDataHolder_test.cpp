/*
 * Checks how scene objects named by convention become marker records. Classify splits a name into
 * kind, habitat, target, slot index, level and template names, or gives nothing for an ordinary
 * name; the first part runs it over a table of names. The second part builds small hierarchies
 * under a ModelMarkerDataHolder and queries its two tables, one by name and one by kind. Those
 * tables are filled when first asked for, so a hierarchy has to be complete before the first
 * query.
 */
#include "WorldSceneTestSupport.h"

#include "engine/scene/GameObject.h"
#include "world/ModelMarkerDataHolder.h"
#include "world/ModelMarkerTableBuilder.h"

#include <gtest/gtest.h>

using plyfold::ModelMarkerDataHolder;
using plyfold::ModelMarkerTableBuilder;
using plyfold::ModelMarkerType;

namespace {

// Expected parts of one name. An index or level of 0 stands for a part the name does not give;
// island2_marker also has index 0, since the digit after "island" is not read as a slot.
struct NameCase {
    const char* name;
    ModelMarkerType type;
    const char* habitatName;
    const char* targetName;
    int index;
    int level;
    // Compared in order. A level suffix carries over into the habitat names, as in
    // lake_habitat_lv2, but not into the prop names: rock_props_model_marker_moss1_lv2 still gives
    // rock and rock_props.
    std::vector<std::string> templateNames;
};

// Cases are shown by their marker name (the test's listed name would otherwise hold the raw
// bytes of the case, pointers included, and change from build to build).
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// Has no members of its own; it exists to hand a NameCase to the test body through GetParam.
class MarkerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(MarkerNames, AreParsedIntoTheirParts) {
    const NameCase& c = GetParam();
    auto classified = ModelMarkerTableBuilder::Classify(c.name);
    // Must be an ASSERT: the lines below dereference the optional, which is empty when no pattern
    // fits.
    ASSERT_TRUE(classified.has_value()) << c.name;
    EXPECT_EQ(classified->record.type, c.type) << c.name;
    EXPECT_EQ(classified->record.habitatName, c.habitatName) << c.name;
    EXPECT_EQ(classified->record.targetName, c.targetName) << c.name;
    EXPECT_EQ(classified->record.index, c.index) << c.name;
    EXPECT_EQ(classified->record.level, c.level) << c.name;
    EXPECT_EQ(classified->templateNames, c.templateNames) << c.name;
}

// Several names also contain the words of a broader kind, and the narrower kind has to win:
// gacha_stage_camera_main is a GachaCamera, not a Camera, and island2_marker is an Island, not a
// Generic marker. Keep such pairs in the list when the patterns change.
INSTANTIATE_TEST_SUITE_P(
    Conventions, MarkerNames,
    ::testing::Values(
        // A habitat marker with a target is a decoration reward of that slot and stage.
        NameCase{"lake_habitat_model_marker_flowerpot2_lv3", ModelMarkerType::Deco, "lake_habitat", "flowerpot", 2, 3,
                 {"flowerpot"}},
        // Without target and stage: a facility prop of slot 2 with no level.
        NameCase{"lake_habitat_model_marker2", ModelMarkerType::FacilityProps, "lake_habitat", "", 2, 0,
                 {"Habitat/habitat_lake", "lake_habitat"}},
        NameCase{"lake_habitat_model_marker2_lv2", ModelMarkerType::FacilityProps, "lake_habitat", "", 2, 2,
                 {"Habitat/habitat_lake_lv2", "lake_habitat_lv2"}},
        NameCase{"tree_props_model_marker3", ModelMarkerType::Props, "", "", 3, 0, {"tree", "tree_props"}},
        NameCase{"rock_props_model_marker_moss1_lv2", ModelMarkerType::Props, "", "moss", 1, 2, {"rock", "rock_props"}},
        NameCase{"treeprops_model_marker1", ModelMarkerType::Props, "", "", 1, 0, {"tree", "treeprops"}},
        NameCase{"island_plyfold_spawn_2", ModelMarkerType::PlyfoldSpawn, "", "", 2, 0, {}},
        // The slot patterns take one digit: "12" gives slot 1.
        NameCase{"island_plyfold_spawn_12", ModelMarkerType::PlyfoldSpawn, "", "", 1, 0, {}},
        NameCase{"island_ui_collect_slot3", ModelMarkerType::UICollect, "", "", 3, 0, {}},
        NameCase{"island_ui_create_1", ModelMarkerType::UICreate, "", "", 1, 0, {}},
        NameCase{"landmark_bonus_area2", ModelMarkerType::BonusArea, "", "", 2, 0, {}},
        NameCase{"landmark_bonus_marker4", ModelMarkerType::BonusMarker, "", "", 4, 0, {}},
        NameCase{"lake_habitat_camera_facility2", ModelMarkerType::FacilityCamera, "", "", 2, 0, {}},
        NameCase{"opening_camera", ModelMarkerType::Camera, "", "", 0, 0, {}},
        NameCase{"gacha_stage_camera_main", ModelMarkerType::GachaCamera, "", "", 0, 0, {}},
        NameCase{"stage_ball_point", ModelMarkerType::GachaBall, "", "", 0, 0, {}},
        NameCase{"island2_marker", ModelMarkerType::Island, "", "", 0, 0, {}},
        NameCase{"island2_marker2", ModelMarkerType::Island, "", "", 0, 0, {}},
        NameCase{"attach_hat", ModelMarkerType::Attach, "", "hat", 0, 0, {}},
        NameCase{"door_marker_left", ModelMarkerType::Generic, "", "door", 0, 0, {}}));

// Ordinary nodes and the empty name give no record, which keeps them out of the holder's tables.
TEST(MarkerNamesOutsideTheConvention, AreNoMarkers) {
    for (const char* name : {"Root", "landscape_top", "palm_leaf", ""})
        EXPECT_FALSE(ModelMarkerTableBuilder::Classify(name).has_value()) << name;
}

class MarkerTableTest : public world_test::WorldSceneTest {};

TEST_F(MarkerTableTest, TablesHoldEachMarkerOnceByNameAndByKindInHierarchyOrder) {
    auto* root = engine::GameObject::Create("model");
    // The holder is added while the model is still empty, yet it finds the markers created
    // afterwards, because nothing has queried it so far.
    auto* holder = root->AddComponent<ModelMarkerDataHolder>();
    auto* group = engine::GameObject::Create("group");
    group->transform().SetParent(&root->transform());
    // Root fits no pattern and is left out, so these names give three markers; the hidden spawn
    // point below makes the fourth. They sit one level down, under group, to show that the search
    // goes deeper than direct children.
    for (const char* name : {"island_ui_create_2", "tree_props_model_marker1", "island_ui_create_1", "Root"}) {
        auto* marker = engine::GameObject::Create(name);
        marker->transform().SetParent(&group->transform());
    }
    // An inactive marker is still a marker of the model.
    auto* hidden = engine::GameObject::Create("island_plyfold_spawn_1");
    hidden->transform().SetParent(&root->transform());
    hidden->SetActive(false);

    EXPECT_EQ(holder->markerLookup().size(), 4u);
    const auto* creates = holder->OfType(ModelMarkerType::UICreate);
    ASSERT_NE(creates, nullptr);
    ASSERT_EQ(creates->list.size(), 2u);
    // The order is that of the hierarchy, not of the slot numbers: create_2 was added first and
    // stays first.
    EXPECT_EQ(creates->list[0]->parent->name(), "island_ui_create_2");
    // The second argument is a position in the list counted from zero, not the slot number in the
    // name.
    EXPECT_EQ(holder->FirstOfType(ModelMarkerType::UICreate, 1)->parent->name(), "island_ui_create_1");
    // Both tables hand out the same record.
    EXPECT_EQ(holder->Find("island_ui_create_2"), creates->list[0]);
    // A kind without markers has no entry; a prop's template comes from the props folder.
    EXPECT_EQ(holder->OfType(ModelMarkerType::BonusMarker), nullptr);
    EXPECT_NE(holder->Find("tree_props_model_marker1")->props, nullptr);
    EXPECT_NE(holder->Find("island_plyfold_spawn_1"), nullptr);
}

TEST_F(MarkerTableTest, ADuplicateNameKeepsTheFirstRecord) {
    auto* root = engine::GameObject::Create("model");
    auto* holder = root->AddComponent<ModelMarkerDataHolder>();
    for (int i = 0; i < 2; ++i) {
        auto* marker = engine::GameObject::Create("island_ui_create_1");
        marker->transform().SetParent(&root->transform());
        // The x position, 0 for the first marker and 1 for the second, tells the two apart
        // although their names are equal.
        marker->transform().set_localPosition(glm::vec3(static_cast<float>(i), 0, 0));
    }
    // Capture starts after the hierarchy is built but before the first query, since that query
    // fills the tables and logs the duplicate.
    engine::LogCapture logs;
    // The duplicate is dropped from the list by kind as well, so both tables agree.
    ASSERT_EQ(holder->OfType(ModelMarkerType::UICreate)->list.size(), 1u);
    EXPECT_EQ(holder->Find("island_ui_create_1")->parent->transform().localPosition().x, 0.0f);
    EXPECT_TRUE(logs.Contains("Duplicate marker name island_ui_create_1"));
}

}  // namespace
