/*
 * Checks the generated world: islands, habitats, map area boxes, pickups, doodads and navigation
 * meshes. Each model goes from WorldModels as bytes through Read into an engine::Model, whose node
 * names, clips and events are then matched against each other. Names are the contract here: the
 * patterns below pull slot and stage numbers out of markers, and CreatePropsEvents tells which
 * fold clip brings each marker to life. The pickup test also reads the shipped pickup table, and
 * the navigation test builds a graph and searches paths on it instead of looking at nodes.
 */
#include "modelgen/WorldModels.h"
#include "support/BuildPaths.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/model/Model.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using plyfold::modelgen::WorldModels;

namespace {

// The world's marker naming rules, as the marker tables are filled from them.
const std::regex kHabitat(R"((.*habitat)_model_marker_?([^ _\d]+)?(\d+)?(?:_lv(\d+))?)");
// Groups as in the habitat pattern: owner, target word, number and stage, the last three optional.
// The target word can't hold digits or underscores, which is what separates it from the number
// after it.
const std::regex kProps(R"((.*props)_model_marker_?([^ _\d]+)?(\d+)?(?:_lv(\d+))?)");
// The number is a single digit at the very end, here and in the patterns like it below. A name
// ending in "10" doesn't match at all, because the part before the digit may not contain digits,
// so numbering beyond 9 needs a change to these patterns.
const std::regex kSpawn(R"(.*_plyfold_spawn_[^ \d]*(\d))");
const std::regex kCollect(R"(.*_ui_collect_[^ \d]*(\d))");
const std::regex kCreate(R"(.*_ui_create_[^ \d]*(\d))");
const std::regex kFacilityCamera(R"(.*habitat_camera_facility(\d))");
const std::regex kCamera(R"(.*_camera$)");
const std::regex kBonusMarker(R"(.*bonus_marker[^ \d]*(\d))");
const std::regex kBonusArea(R"(.*bonus_area[^ \d]*(\d))");

// Only an expectation, since ASSERT can't be used in a function that returns a value. Callers
// therefore assert on the result again before they dereference it.
std::shared_ptr<engine::Model> Read(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto model = engine::Model::Read(name, bytes);
    EXPECT_NE(model, nullptr) << name;
    return model;
}

std::set<std::string> NodeNames(const engine::Model& model) {
    std::set<std::string> names;
    // insert reports through second whether the name was new, so a repeated name fails here even
    // though the set would hide it.
    for (const auto& n : model.nodes()) EXPECT_TRUE(names.insert(n.name).second) << "marker names are the table's keys: " << n.name << " twice";
    return names;
}

// Every create-props event: its clip, the marker it names, and that it names the carrying clip.
std::map<std::string, std::set<std::string>> CreatePropsEvents(const engine::Model& model) {
    // Only clips with at least one "animation_start" event get an entry, so callers look with
    // count before at, which throws for an absent key.
    std::map<std::string, std::set<std::string>> byClip;
    for (const auto& clip : model.clips())
        for (const auto& e : clip->events()) {
            if (e.functionName != "OnEventTriggered") continue;
            rapidjson::Document d;
            d.Parse(e.stringParameter.c_str());
            EXPECT_TRUE(d.IsObject()) << e.stringParameter;
            // The expectation above doesn't leave the function, so this skips the event before its
            // members are read.
            if (!d.IsObject()) continue;
            EXPECT_EQ(std::string(d["clipName"].GetString()), clip->name()) << "an event names the clip that carries it";
            // Other event names are left out of the result but still go through the checks on clip
            // name and time.
            if (std::string(d["eventName"].GetString()) == "animation_start") byClip[clip->name()].insert(d["objectName"].GetString());
            EXPECT_GE(e.time, 0.0f);
            // The small margin lets an event sit at the very end of its clip despite float
            // rounding.
            EXPECT_LE(e.time, clip->length() + 1e-4f) << clip->name();
        }
    return byClip;
}

// Compares whole names, so "fold1" doesn't count as "fold".
bool HasClip(const engine::Model& model, const std::string& name) {
    for (const auto& clip : model.clips())
        if (clip->name() == name) return true;
    return false;
}

TEST(WorldModelsTest, IslandsCarryEveryMarkerTheirHabitatSlotsNeed) {
    size_t slots = 0;
    for (const auto& island : WorldModels::Islands()) {
        auto model = Read(island.id, WorldModels::IslandModel(island));
        ASSERT_NE(model, nullptr);
        const auto names = NodeNames(*model);
        const auto events = CreatePropsEvents(*model);
        // Collects the numbers seen for each kind of marker. They are compared only after all
        // nodes are read, so node order plays no part.
        std::map<std::string, std::set<int>> perKind;
        for (const std::string& name : names) {
            std::smatch m;
            if (std::regex_match(name, m, kSpawn)) perKind["spawn"].insert(std::stoi(m[1]));
            if (std::regex_match(name, m, kCollect)) perKind["collect"].insert(std::stoi(m[1]));
            if (std::regex_match(name, m, kCreate)) perKind["create"].insert(std::stoi(m[1]));
            if (std::regex_match(name, m, kFacilityCamera)) perKind["camera"].insert(std::stoi(m[1]));
            if (std::regex_match(name, m, kHabitat)) {
                // Both groups are optional in the pattern, so this must stop the test before stoi,
                // which throws on text without digits.
                ASSERT_TRUE(m[3].matched && m[4].matched) << name << ": a facility prop needs its slot and stage";
                const int slot = std::stoi(m[3]), stage = std::stoi(m[4]);
                EXPECT_GE(stage, 1);
                EXPECT_LE(stage, WorldModels::kStages);
                // The marker's number chooses the clip: "lake_habitat_model_marker_flowerpot2_lv3"
                // has slot 2 and stage 3, so it must be named by an event of "fold2". Asking count
                // first keeps at from throwing when that clip has no such events.
                EXPECT_TRUE(events.count("fold" + std::to_string(slot)) && events.at("fold" + std::to_string(slot)).count(name))
                    << name << " is created by no event of its slot's fold clip";
            }
            if (std::regex_match(name, m, kProps)) {
                // Island-wide props come with the island; a slot's own (its facilities, with a
                // stage) with the slot.
                const std::string clip = m[4].matched && m[3].matched ? "fold" + m[3].str() : "fold";
                // A props marker with number 2 and a stage is looked for in "fold2". One that
                // lacks either the number or the stage is looked for in plain "fold".
                EXPECT_TRUE(events.count(clip) && events.at(clip).count(name)) << name << " is created by no event of \"" << clip << "\"";
            }
            // A position of zero means the name starts with the word; a name that has it further
            // in is not held to the endings.
            if (name.find("landscape") == 0) {
                EXPECT_TRUE(name.ends_with("_top") || name.ends_with("_bot")) << name;
            }
        }
        // Slots count from 1 without gaps: an island with three habitats needs exactly {1, 2, 3}
        // for each kind. A missing marker, a gap and a number too many all fail the comparison.
        std::set<int> expected;
        for (size_t i = 1; i <= island.habitats.size(); ++i) expected.insert(static_cast<int>(i));
        // Indexing perKind creates an empty set for a kind that was never seen, so its absence
        // shows as a failed comparison.
        for (const char* kind : {"spawn", "collect", "create", "camera"}) EXPECT_EQ(perKind[kind], expected) << island.id << " " << kind;
        for (int slot : expected) EXPECT_TRUE(HasClip(*model, "fold" + std::to_string(slot))) << island.id;
        // The reverse of the checks in the node loop: there each marker needs an event, here each
        // event needs a marker.
        for (const auto& [clip, markers] : events)
            for (const auto& marker : markers) EXPECT_TRUE(names.count(marker)) << clip << " names the missing marker " << marker;
        // The island stands finished until a fold is asked for.
        ASSERT_NE(model->controller(), nullptr);
        EXPECT_EQ(model->controller()->states()[static_cast<size_t>(model->controller()->defaultState())].name, "idle");
        slots += island.habitats.size();
    }
    EXPECT_GE(WorldModels::Islands().size(), 3u);
    // Lower bounds over all islands together, so that a list that came back short can't let the
    // loop pass with little or nothing checked.
    EXPECT_GE(slots, 6u);
}

TEST(WorldModelsTest, MarkerNamesParseIntoTheirParts) {
    struct Case {
        const char* name;
        const char* habitat;
        const char* target;
        const char* index;
        const char* level;
    };
    // In the first case the target stops at the digit and gives "flowerpot", then "2", then stage
    // "3". In the second the number follows "marker" directly, so the optional underscore and the
    // target both match nothing.
    const Case cases[] = {
        {"lake_habitat_model_marker_flowerpot2_lv3", "lake_habitat", "flowerpot", "2", "3"},
        {"lake_habitat_model_marker2", "lake_habitat", "", "2", ""},
        {"meadow_habitat_model_marker1_lv2", "meadow_habitat", "", "1", "2"},
        {"meadow_habitat_model_marker_flowerpot1_lv3", "meadow_habitat", "flowerpot", "1", "3"},
    };
    for (const auto& c : cases) {
        std::cmatch m;
        ASSERT_TRUE(std::regex_match(c.name, m, kHabitat)) << c.name;
        EXPECT_EQ(m[1].str(), c.habitat);
        EXPECT_EQ(m[2].str(), c.target) << c.name;
        EXPECT_EQ(m[3].str(), c.index) << c.name;
        EXPECT_EQ(m[4].str(), c.level) << c.name;
    }
    EXPECT_TRUE(std::regex_match("opening_camera", kCamera));
}

TEST(WorldModelsTest, HabitatStagesGrowAndUnfold) {
    for (const auto& kind : WorldModels::HabitatKinds()) {
        // Starts over for each kind, so stage 1 has nothing to beat and kinds aren't compared with
        // one another.
        size_t previous = 0;
        for (int stage = 1; stage <= WorldModels::kStages; ++stage) {
            auto model = Read(kind, WorldModels::HabitatModel(kind, stage));
            ASSERT_NE(model, nullptr);
            EXPECT_TRUE(HasClip(*model, "fold")) << kind << stage;
            EXPECT_TRUE(HasClip(*model, "idle")) << kind << stage;
            // Equal counts pass: a stage may change its parts without adding any, but it may not
            // lose one.
            EXPECT_GE(model->meshes().size(), previous) << kind << " stage " << stage << " has fewer parts than the one before";
            previous = model->meshes().size();
        }
    }
}

TEST(WorldModelsTest, MapAreasHaveTheirSlotsSeaCameraAndBoxClips) {
    // The same checks run for a box with one slot and one with two, which shows that the counts
    // below follow the argument.
    for (int slots : {1, 2}) {
        auto model = Read("box", WorldModels::BoxModel("box_test", slots));
        ASSERT_NE(model, nullptr);
        const auto names = NodeNames(*model);
        int islandMarkers = 0, propsPoints = 0, creates = 0, bonus = 0, areas = 0;
        for (const auto& n : names) {
            // The endings keep the two counters apart: a name ending in "marker2" doesn't end in
            // "marker", so no node is counted twice.
            if (n.starts_with("island") && n.ends_with("marker")) ++islandMarkers;
            if (n.starts_with("island") && n.ends_with("marker2")) ++propsPoints;
            if (std::regex_match(n, kCreate)) ++creates;
            if (std::regex_match(n, kBonusMarker)) ++bonus;
            if (std::regex_match(n, kBonusArea)) ++areas;
        }
        EXPECT_EQ(islandMarkers, slots);
        EXPECT_EQ(propsPoints, slots);
        EXPECT_EQ(creates, slots);
        // Bonus markers and areas need only be present; their number isn't tied to the slots.
        EXPECT_GT(bonus, 0);
        EXPECT_GT(areas, 0);
        EXPECT_TRUE(names.count("opening_camera"));
        EXPECT_TRUE(names.count("sea"));
        EXPECT_TRUE(HasClip(*model, "drop"));
        EXPECT_TRUE(HasClip(*model, "fold"));
        const auto events = CreatePropsEvents(*model);
        // Stops the test if the clip has no such events, because at would throw on the next line.
        ASSERT_TRUE(events.count("fold")) << "the opening box creates the area's props";
        for (const auto& marker : events.at("fold")) {
            EXPECT_TRUE(names.count(marker)) << marker;
            // Each event of the opening must name a props marker, so a habitat or island marker
            // listed there fails.
            EXPECT_TRUE(std::regex_match(marker, kProps)) << marker;
        }
    }
}

// Every pickup the shipped table places at a marker of its map area has one of its own there,
// on the water around the first island: none waits at the area's middle for want of a marker,
// none hides another, and none stands on an island.
TEST(WorldModelsTest, EveryPickupPlacedAtAMarkerHasOneOfItsOwnOnTheWater) {
    std::ifstream file(fs::path(testing_support::BuildPaths::ContentDir()) / "GameData/PowerupRewardConfig/PowerupRewardConfigAsset.json");
    ASSERT_TRUE(file) << "the shipped pickup table";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    rapidjson::Document table;
    table.Parse(text.c_str());
    // The object test comes first and short-circuits, since looking up a member is only valid on
    // an object.
    ASSERT_TRUE(table.IsObject() && table["data"].IsArray());

    for (int slots : {1, 2}) {
        auto model = Read("box", WorldModels::BoxModel("box_test", slots));
        ASSERT_NE(model, nullptr);
        // Both lists are filled from the nodes before any row is read, as each row is compared
        // with all the islands.
        std::map<std::string, glm::vec3> places;
        std::vector<glm::vec3> islands;
        for (const auto& n : model->nodes()) {
            if (std::regex_match(n.name, kBonusMarker)) places[n.name] = n.position;
            // The ending includes the underscore and leaves out the "marker2" points, so one
            // position per slot is expected.
            if (n.name.starts_with("island") && n.name.ends_with("_marker")) islands.push_back(n.position);
        }
        ASSERT_EQ(static_cast<int>(islands.size()), slots);
        // Begins empty for each box, so the same row may claim the same marker again in the second
        // round.
        std::map<std::string, std::string> takenBy;
        for (const auto& row : table["data"].GetArray()) {
            const std::string id = row["id"].GetString();
            const std::string type = row["powerupType"].GetString();
            // The dirt rides on an animal and the camera mission has no pickup in the world.
            if (!row.HasMember("markerId") || row["markerId"].GetInt() < 0 || type == "PhotoMission" || type == "CameraMission") continue;
            // Table ids count from 0 and marker names from 1: markerId 0 means "bonus_marker1". As
            // the pattern that filled places takes one digit, ids up to 8 can be found.
            const std::string marker = "bonus_marker" + std::to_string(row["markerId"].GetInt() + 1);
            ASSERT_TRUE(places.count(marker)) << id << " has no " << marker;
            // emplace leaves an existing entry alone, so on a clash takenBy still holds the first
            // row's id and the message can name both.
            EXPECT_TRUE(takenBy.emplace(marker, id).second) << id << " and " << takenBy[marker] << " share " << marker;
            // The distance is measured in x and z only, so a difference in height can't make a
            // pickup count as clear of an island. An offset of 5 in x and 5 in z is about 7.07 and
            // just passes.
            for (const glm::vec3& island : islands)
                EXPECT_GT(glm::distance(glm::vec2(places[marker].x, places[marker].z), glm::vec2(island.x, island.z)), 7.0f)
                    << id << " stands clear of the island at " << island.x;
        }
        // Guards against a table whose rows are nearly all skipped above, which would leave little
        // tested.
        EXPECT_GE(takenBy.size(), 5u);
    }
}

TEST(WorldModelsTest, PickupsHaveTheirStartStateCompleteClipAndDirtBone) {
    for (const auto& bytes :
         {WorldModels::ChestPickup("woodenBox", glm::vec4(1), glm::vec4(1)), WorldModels::BoatPickup(), WorldModels::DirtPickup()}) {
        auto pickup = Read("pickup", bytes);
        ASSERT_NE(pickup, nullptr);
        const auto& states = pickup->controller()->states();
        // defaultState is an index into the controller's states. The check below goes by the
        // state's label, not by its name.
        const auto& first = states[static_cast<size_t>(pickup->controller()->defaultState())];
        EXPECT_EQ(first.label, "start") << "the pickup starts in its state labelled \"start\"";
        EXPECT_TRUE(HasClip(*pickup, "complete"));
    }
    auto dirt = Read("dirt", WorldModels::DirtPickup());
    ASSERT_NE(dirt, nullptr);
    // The parent of a node is stored as an index, so the bone's index has to be found before the
    // "Dirt" node can be tied to it. Staying at -1 means there is no such bone.
    int bone = -1;
    for (size_t i = 0; i < dirt->nodes().size(); ++i)
        if (dirt->nodes()[i].name == "dirt_bone") bone = static_cast<int>(i);
    ASSERT_GE(bone, 0);
    bool onBone = false;
    for (const auto& n : dirt->nodes()) onBone = onBone || (n.name == "Dirt" && n.parent == bone);
    EXPECT_TRUE(onBone);
    EXPECT_TRUE(HasClip(*dirt, "complete"));
}

TEST(WorldModelsTest, DoodadsIdleAndReactToATap) {
    for (const auto& bytes : {WorldModels::ButterflyDoodad(), WorldModels::FishDoodad()}) {
        auto doodad = Read("doodad", bytes);
        ASSERT_NE(doodad, nullptr);
        EXPECT_TRUE(HasClip(*doodad, "idle"));
        EXPECT_TRUE(HasClip(*doodad, "tap"));
        // Starting in "idle" means that "tap" doesn't play by itself when the doodad appears.
        EXPECT_EQ(doodad->controller()->states()[static_cast<size_t>(doodad->controller()->defaultState())].name, "idle");
    }
}

TEST(WorldModelsTest, IslandNavMeshesReachEverySlot) {
    for (const auto& island : WorldModels::Islands()) {
        // The bytes pass through two steps, reading and building. Each gets the error string and
        // is asserted before the next uses its result.
        const auto bytes = WorldModels::IslandNavMesh(island);
        std::string error;
        auto data = engine::NavMeshData::Read(island.id, bytes, error);
        ASSERT_NE(data, nullptr) << error;
        auto graph = engine::NavMeshBuilder::Build(*data, error);
        ASSERT_NE(graph, nullptr) << error;
        // From the spawn point of slot 1 to the facility of every other slot, over the ground.
        auto model = Read(island.id, WorldModels::IslandModel(island));
        std::vector<glm::vec3> points;
        const float n = static_cast<float>(island.habitats.size());
        for (size_t i = 0; i < island.habitats.size(); ++i) {
            // Spreads the slots evenly on a circle of radius 3, turned by 0.4 radians. Two
            // habitats give about (2.76, 1.17) and (-2.76, -1.17) in x and z; a single habitat
            // sits at the middle instead. The points come from the habitat count alone, not from
            // the model's markers, so a change of layout in the generator must be repeated here.
            const float a = 6.2831853f * static_cast<float>(i) / n + 0.4f;
            points.push_back(island.habitats.size() == 1 ? glm::vec3(0, 0.3f, 0) : glm::vec3(std::cos(a) * 3.0f, 0.3f, std::sin(a) * 3.0f));
        }
        // One more goal further out than the circle, so that the paths also cover ground beyond
        // the slots.
        points.push_back({4.5f, 0.3f, 0.0f});
        for (const auto& p : points) {
            auto path = graph->FindPath(glm::vec3(0.5f, 0.3f, 0.5f), p);
            // Only Complete passes; any other status means that the goal was not fully reached.
            EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << island.id;
        }
        engine::NavPoint nearest;
        // This and the next check bracket the edge of the walkable ground along x: a point is
        // found near 5 but none near 9, with the same second argument in both calls.
        EXPECT_FALSE(graph->FindNearest({9.0f, 0.3f, 0.0f}, {0.5f, 1.0f, 0.5f}, nearest)) << "the sea is not walkable";
        EXPECT_TRUE(graph->FindNearest({5.0f, 0.3f, 0.0f}, {0.5f, 1.0f, 0.5f}, nearest)) << "the ground reaches near the rim";
    }
}

}  // namespace
