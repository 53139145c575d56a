#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold::modelgen {

// The world's paper models: islands with their marker objects and fold clips, the habitats'
// facilities in their evolution stages, island props, the map areas (sea, landmark, the box that
// drops and unfolds), pickups and doodads, and the islands' navmeshes made from the same ground.
//
// Marker objects follow the world's naming rules, so the marker tables can be filled from the
// names alone: "<name>props_model_marker<n>" island props, "<name>_habitat_model_marker<slot>_lv<stage>"
// facility props of a stage, "<name>_habitat_model_marker_<deco id><slot>_lv<stage>" decoration
// rewards, "island_plyfold_spawn_point<slot>", "island_ui_collect_point<slot>",
// "island_ui_create_point<slot>", "island_habitat_camera_facility<slot>", and on a landmark
// "island<n>_marker" / "island<n>_marker2", "landmark_ui_create_point<n>", "bonus_marker<n>",
// "bonus_area<n>", "opening_camera". A props marker names its template in its extras
// ({"props": "<bundle>/<asset>"}).
class WorldModels {
public:
    struct Island {
        std::string id;                     // "island_spring"
        std::vector<std::string> habitats;  // the habitat names of slots 1, 2, ... ("meadow")
        float groundHue;                    // 0 spring green, 1 summer sand, 2 autumn ochre
    };
    static const std::vector<Island>& Islands();
    static const std::vector<std::string>& HabitatKinds();
    static constexpr int kStages = 3;

    static std::vector<uint8_t> IslandModel(const Island& island);
    // The walkable top of the island, for the navigation graph.
    static std::vector<uint8_t> IslandNavMesh(const Island& island);
    static std::vector<uint8_t> HabitatModel(const std::string& kind, int stage);
    static std::vector<uint8_t> PropModel(const std::string& kind);
    // A map area: the sea, the landmark with its island slots, and the box that drops and unfolds.
    // The model's root stands where the area lies in the world, so that areas do not overlap.
    static std::vector<uint8_t> BoxModel(const std::string& id, int islandSlots, const glm::vec3& at = glm::vec3(0.0f));
    // Power-up pickups whose first state is labelled "start" (playing "appear") and which end
    // with "complete": a chest of those colours, or the treasure ship sailing in and away.
    static std::vector<uint8_t> ChestPickup(const std::string& name, const glm::vec4& bodyColor, const glm::vec4& lidColor);
    static std::vector<uint8_t> BoatPickup();
    // The dirt pickup: a clod of paper on its bone "dirt_bone".
    static std::vector<uint8_t> DirtPickup();
    static std::vector<uint8_t> ButterflyDoodad();
    // A fish under the sea that leaps when tapped.
    static std::vector<uint8_t> FishDoodad();
    // The gacha stage's machine: clips "idle", "spin" (triggered, ends with the capsule out of
    // the chute) and "skip" (triggered, straight to that end), the outcome marker
    // "gacha_ball_marker" and the stage camera's marker "gacha_machine_camera_marker".
    static std::vector<uint8_t> GachaMachine();
};

}  // namespace plyfold::modelgen
