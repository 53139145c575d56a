/*
 * Builds map areas, islands and props in memory and registers them under the paths that the config
 * tables name, so world tests run without asset files. The small helpers make animation events,
 * models and templates, and ProvideWorld combines them into the whole set. The fixture adds its
 * own box, island and decoration tables on top of the habitat tests' tables, points asset lookups
 * at the provided content and replaces camera moves with recorded calls. A test then calls
 * StartWorld and lets time pass with Seconds.
 */
#pragma once

// A small world of the tests' own, made in memory: three map areas (two with an island each, one
// empty), island templates whose props model carries the marker objects and fold clips with
// create-props events, props templates, and the habitat tables of the habitat tests with the
// islands moved into their areas.

#include "HabitatTestSupport.h"

#include "app/GameTypeRegistry.h"
#include "app/ObjectPoolManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneReferences.h"
#include "engine/model/Model.h"
#include "engine/tween/Tweens.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/WorldCameraMoves.h"
#include "world/WorldContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace world_test {

// Box 1 holds the spring island (habitats 1 and 2), box 2 the summer island (habitats 3 and 4),
// box 3 nothing yet.
inline constexpr const char* kBoxes = R"(
  {"name":"box_meadow","id":"box_meadow","templatePath":"box_meadow","index":1,"boxUnlockZoom":30,"islandUnlockZoom":20,"habitatUnlockZoom":12,"habitatEvolveZoom":10},
  {"name":"box_dunes","id":"box_dunes","templatePath":"box_dunes","index":2,"boxUnlockZoom":31,"islandUnlockZoom":21,"habitatUnlockZoom":13,"habitatEvolveZoom":11},
  {"name":"box_peaks","id":"box_peaks","templatePath":"box_peaks","index":3,"boxUnlockZoom":32,"islandUnlockZoom":22,"habitatUnlockZoom":14,"habitatEvolveZoom":12})";
// The boxId ties an island to its area, and the templatePath must equal a path that ProvideWorld
// registers. No row names box_peaks, which is what leaves that area empty.
inline constexpr const char* kIslands = R"(
  {"name":"island_spring","id":"island_spring","templatePath":"Island/island_spring","index":1,"boxId":"box_meadow"},
  {"name":"island_summer","id":"island_summer","templatePath":"Island/island_summer","index":1,"boxId":"box_dunes"})";
inline constexpr const char* kDecorations = R"(
  {"name":"flowerpot","id":"flowerpot","type":"Habitat","maxCount":5})";

// A create-props event of the clip naming the marker object.
inline engine::AnimationEvent PropsEvent(const std::string& clip, const std::string& marker, float time = 0.5f) {
    engine::AnimationEvent event;
    event.time = time;
    // The payload is JSON put together by hand without escaping, so clip and marker names must not
    // contain quotes or backslashes.
    event.functionName = "OnEventTriggered";
    event.stringParameter = "{\"clipName\":\"" + clip + "\",\"objectName\":\"" + marker +
                            "\",\"eventName\":\"animation_start\",\"index\":0}";
    return event;
}

// Describes one clip for MakeModel. The length also sets when the events fire, as they are placed
// at its middle.
struct ClipSpec {
    std::string name;
    float length = 1.0f;
    std::vector<std::string> markers;  // create-props events, in order
};

// A model of empty nodes under its root (name, parent index or -1) with clips.
inline std::shared_ptr<engine::Model> MakeModel(const std::string& name,
                                                const std::vector<std::pair<std::string, int>>& nodes,
                                                const std::vector<ClipSpec>& clips,
                                                const std::vector<glm::vec3>& positions = {}) {
    engine::Model::Contents contents;
    for (size_t i = 0; i < nodes.size(); ++i) {
        engine::Model::Node node;
        node.name = nodes[i].first;
        node.parent = nodes[i].second;
        // The positions may be fewer than the nodes; nodes past the end of the list keep the
        // default position.
        if (i < positions.size()) node.position = positions[i];
        contents.nodes.push_back(node);
    }
    // Children are linked in a second pass, when the whole node list exists, so a parent may stand
    // after its child in the input. A parent index must be below the number of nodes, as it is
    // used unchecked.
    for (size_t i = 0; i < contents.nodes.size(); ++i) {
        int parent = contents.nodes[i].parent;
        if (parent < 0)
            contents.roots.push_back(static_cast<int>(i));
        else
            contents.nodes[static_cast<size_t>(parent)].children.push_back(static_cast<int>(i));
    }
    // A model without clips gets no controller at all, rather than an empty one.
    if (!clips.empty()) {
        auto controller = std::make_shared<engine::AnimatorController>(name);
        for (const auto& spec : clips) {
            auto clip = std::make_shared<engine::AnimationClip>(spec.name);
            clip->set_length(spec.length);
            // The markers of one clip share the same time: in a clip of length 1 they all sit at
            // 0.5, added in list order.
            for (const auto& marker : spec.markers) clip->AddEvent(PropsEvent(spec.name, marker, spec.length / 2));
            controller->AddClip(clip);
        }
        controller->AddMissingClipStates();
        contents.controller = controller;
    }
    return std::make_shared<engine::Model>(name, std::move(contents));
}

inline std::shared_ptr<engine::ObjectTemplate> MakeTemplate(const std::string& name, const std::string& json) {
    auto parsed = engine::ObjectTemplate::Parse(name, std::span<const uint8_t>(
                                                          reinterpret_cast<const uint8_t*>(json.data()), json.size()));
    // Throws instead of returning null, so a typing error in the fixture's JSON is reported with
    // the template's name and not as a failure somewhere in a test.
    if (!parsed) throw std::runtime_error("fixture template " + name + " does not read");
    return parsed;
}

// The marker objects of an island's props model: island-wide props, then slot 1 (habitat
// "meadow_habitat", stages 1 and 2 and a flowerpot decoration at stage 2), then slot 2
// ("pond_habitat", stages 1 to 3), and the per-slot points.
inline const std::vector<std::string>& IslandMarkers() {
    // Built once and returned by reference. The place in the list also decides a marker's position
    // in the world, so inserting an entry moves the ones after it.
    static const std::vector<std::string> markers = {
        "tree_props_model_marker1",
        "meadow_habitat_model_marker1_lv1",
        "meadow_habitat_model_marker1_lv2",
        "meadow_habitat_model_marker_flowerpot1_lv2",
        "pond_habitat_model_marker2_lv1",
        "pond_habitat_model_marker2_lv2",
        "pond_habitat_model_marker2_lv3",
        "island_plyfold_spawn_1",
        "island_ui_collect_1",
        "island_ui_create_1",
        "island_habitat_camera_facility1",
        "island_plyfold_spawn_2",
        "island_ui_collect_2",
        "island_ui_create_2",
        "island_habitat_camera_facility2",
    };
    return markers;
}

inline void ProvideWorld() {
    using plyfold::WorldContent;
    // Props: one plain object each.
    for (const char* prop : {"Props/tree", "Habitat/habitat_meadow_lv1", "Habitat/habitat_meadow_lv2", "Props/flowerpot",
                             "Habitat/habitat_pond_lv1", "Habitat/habitat_pond_lv2", "Habitat/habitat_pond_lv3"}) {
        // Keeps what follows the slash: "Props/tree" becomes "tree", which names both the template
        // and its single object. The full path remains the key for the lookup.
        std::string name = std::string(prop).substr(std::string(prop).find('/') + 1);
        WorldContent::Provide(prop, MakeTemplate(name, R"({"objects":[{"name":")" + name + R"("}]})"));
    }

    std::vector<std::pair<std::string, int>> nodes;
    // The list starts with the root's position, so that positions[i] belongs to nodes[i] once the
    // markers are appended.
    std::vector<glm::vec3> positions{glm::vec3(0)};
    nodes.emplace_back("island_props_root", -1);
    for (size_t i = 0; i < IslandMarkers().size(); ++i) {
        // Parent 0 is the root just added. Marker i becomes node i + 1 at (i, 0, 1), so the level
        // 2 meadow marker, at index 2, stands at (2, 0, 1) and no two markers share a place.
        nodes.emplace_back(IslandMarkers()[i], 0);
        positions.emplace_back(static_cast<float>(i), 0.0f, 1.0f);
    }
    // The clip "fold" brings the island-wide prop, "fold1" and "fold2" those of slot 1 and slot 2.
    // The spawn, UI and camera markers appear in no clip, as they are points rather than places
    // for props.
    std::vector<ClipSpec> clips = {
        {"fold", 1.0f, {"tree_props_model_marker1"}},
        {"fold1", 1.0f, {"meadow_habitat_model_marker1_lv1", "meadow_habitat_model_marker1_lv2",
                         "meadow_habitat_model_marker_flowerpot1_lv2"}},
        {"fold2", 1.0f, {"pond_habitat_model_marker2_lv1", "pond_habitat_model_marker2_lv2", "pond_habitat_model_marker2_lv3"}},
    };
    // Both islands refer to this one model, so their marker names are the same and a test has to
    // tell the islands apart by their objects.
    WorldContent::Provide("Test/island_props", MakeModel("island_props", nodes, clips, positions));
    // The landscape has a "fold" clip too, but without events, so playing it asks for no props.
    WorldContent::Provide("Test/landscape", MakeModel("landscape", {{"landscape_top", -1}}, {{"fold", 1.0f, {}}}));
    for (const char* island : {"island_spring", "island_summer"})
        WorldContent::Provide(std::string("Island/") + island, MakeTemplate(island, std::string(R"({"objects":[
          {"name":")") + island + R"(","components":[{"type":"plyfold.PlyfoldIsland","fields":{"modelTemplate":"Test/landscape"}}]},
          {"name":"props","parent":0,"components":[
            {"type":"engine.ModelInstance","fields":{"model":"Test/island_props"}},
            {"type":"plyfold.PlyfoldHabitatPropsLoader"},{"type":"plyfold.ModelMarkerDataHolder"}]}]})"));

    // Map areas 40 units apart, each with one island slot.
    int n = 0;
    for (const char* box : {"box_meadow", "box_dunes", "box_peaks"}) {
        // Gives x = 0, 40 and 80. With an areaRadius of 20 the neighbouring areas just touch, as 0
        // + 20 = 40 - 20, and do not overlap.
        std::string x = std::to_string(40 * n++);
        // The numbers in "object" and "parent" are places in this list, counted from 0: the root
        // is 0, box_anim 1, landmark 5, markers 6, sea_loader 11 and sea 12. An entry inserted in
        // the middle shifts the later ones, and the references have to be changed with it.
        WorldContent::Provide(std::string("Box/") + box, MakeTemplate(box, std::string(R"({"objects":[
          {"name":")") + box + R"(","position":[)" + x + R"(,0,0],"components":[{"type":"plyfold.PlyfoldBox","fields":{
             "boxAnim":{"object":1},"boxBase":{"object":2},"boxBoundary":{"object":3},"animalCreatePoint":{"object":4},"areaRadius":20}}]},
          {"name":"box_anim","parent":0},
          {"name":"box_base","parent":0},
          {"name":"boundary","parent":0},
          {"name":"animal_point","parent":0,"position":[2,0,2]},
          {"name":"landmark","parent":0,"components":[{"type":"plyfold.PlyfoldLandmark"}]},
          {"name":"markers","parent":5,"components":[{"type":"plyfold.ModelMarkerDataHolder"}]},
          {"name":"island1_marker","parent":6,"position":[5,0,0]},
          {"name":"island1_marker2","parent":6,"position":[5,0,0]},
          {"name":"landmark_ui_create_1","parent":6,"position":[5,3,0]},
          {"name":"landmark_bonus_marker1","parent":6,"position":[8,0,8]},
          {"name":"sea_loader","parent":0,"components":[{"type":"plyfold.PlyfoldPropsLoader","fields":{"props":[{"object":12}]}}]},
          {"name":"sea","parent":11,"components":[{"type":"engine.MeshFilter","fields":{"mesh":"Builtin/Plane"}},{"type":"engine.MeshRenderer"}]}
        ]})"));
    }
}

// A habitat-test world whose scene side is the fixture above, the camera moves recorded.
class WorldSceneTest : public habitat_test::HabitatTest {
protected:
    // One recorded camera request. The value that does not belong to its kind stays zero: a "move"
    // has zoom 0, a "zoom" has position (0, 0, 0).
    struct CameraCall {
        std::string kind;  // "move" or "zoom"
        glm::vec3 position{0.0f};
        float zoom = 0;
        float duration = 0;
    };

    void SetUp() override {
        // The base fixture goes first, so that the tables set below are laid over its own.
        HabitatTest::SetUp();
        // The templates name their components by text, such as plyfold.PlyfoldBox, so the types
        // have to be registered before a template is turned into objects.
        plyfold::GameTypeRegistry::RegisterAll();
        Table("BoxConfig", kBoxes);
        Table("IslandConfig", kIslands);
        Table("DecoConfig", kDecorations);
        // Model paths inside the templates, such as "Test/landscape", are resolved through this
        // lookup and so lead back to what ProvideWorld registered.
        engine::SceneReferences::SetAssetResolver(
            [](const std::string& path) { return plyfold::WorldContent::FindProvided(path); });
        ProvideWorld();
        plyfold::WorldCameraMoves::Hooks hooks;
        // The hooks hold a pointer to this fixture object, so they must be taken out again in
        // TearDown before the object goes away.
        hooks.move = [this](const glm::vec3& position, float duration) {
            cameraCalls.push_back({"move", position, 0, duration});
            float t = 0;
            // The tween changes nothing, as its setter is empty, but it runs for the requested
            // duration, so code that waits for the camera waits as long as it would for a real
            // move.
            return engine::Tweens::To<float>([t] { return t; }, [](float) {}, 1.0f, duration);
        };
        hooks.zoom = [this](float zoom, float duration) {
            cameraCalls.push_back({"zoom", glm::vec3(0.0f), zoom, duration});
            float t = 0;
            return engine::Tweens::To<float>([t] { return t; }, [](float) {}, 1.0f, duration);
        };
        plyfold::WorldCameraMoves::SetHooks(hooks);
    }
    void TearDown() override {
        // The base is torn down first, while the provided content, the resolver and the hooks are
        // still in place. Those three are reached through static calls and would otherwise carry
        // over into the next test.
        HabitatTest::TearDown();
        plyfold::WorldCameraMoves::Reset();
        plyfold::WorldContent::Clear();
        engine::SceneReferences::SetAssetResolver({});
    }

    // The start-up steps the world needs, in the main scene's order.
    static plyfold::PlyfoldHabitatController& StartWorld() {
        // Called for its effect alone: the result is dropped, but the save manager exists before
        // the boxes and habitats start.
        plyfold::GameSaveManager::Instance();
        plyfold::PlyfoldBoxManager::Instance()->Initialize();
        auto* controller = plyfold::PlyfoldHabitatController::Instance();
        controller->Initialize();
        return *controller;
    }

    // Frames of the given length until the time has passed.
    void Seconds(double seconds, double step = 0.05) {
        // The step must be above zero or the loop does not end. The time is rounded up to whole
        // frames: Seconds(0.12) runs frames at t = 0, 0.05 and 0.10, which makes 0.15 s.
        for (double t = 0; t < seconds; t += step) Frame(step);
    }

    // Holds the calls in the order they were made; a test that cares only about later moves can
    // clear it first.
    std::vector<CameraCall> cameraCalls;
};

}  // namespace world_test
