#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold::modelgen {

// The paper animals: skinned, flat-faceted models on a skeleton from "Bip001" with the markers
// "head_accessory", "back_accessory" and "HeadTop", the trigger point "trigger1" where a partner
// stands, and clips named as the behaviour looks them up:
//   "idle", "idle_look", "walk", "rest", "poke" (the tap reaction), "fold" (unfolding from a sheet);
//   facility clips "<facility>_a<action>_t<trigger>" with their ends "..._end_<n>" for the
//   one-slot "food_bowl" and the two-slot "drink_bowl";
//   animal interaction clips "<interaction id>_a2_t0" (the starter, staying put) and "_a2_t1".
// Clips report their start and end; fold, poke and the meal play sounds through "play_sfx" events.
// Each kind also has a one-off fold model (a sheet that folds into a paper packet, then its static
// form) and the facilities carry their numbered trigger points.
class AnimalModels {
public:
    enum class Shape { Quadruped, Bird };
    struct Kind {
        std::string id;             // "fox": the configuration id and the model's name
        std::string category;       // "Normal", "Special", "Event", "Gacha"
        Shape shape = Shape::Quadruped;
        glm::vec4 main, accent, dark;
        float size = 1.0f;          // overall scale
        float legLength = 0.34f;
        float earLength = 0.16f;    // quadrupeds: ear height; 0 gives round ears
        float tailLength = 0.25f;
        std::string interactionId() const { return shape == Shape::Bird ? "bird" : "quadruped"; }
    };
    static const std::vector<Kind>& Kinds();
    static const std::vector<std::string>& ClipNames(const Kind& kind);

    static std::vector<uint8_t> Animal(const Kind& kind);
    static std::vector<uint8_t> FoldModel(const Kind& kind);
    // "food_bowl" (trigger1) or "drink_bowl" (trigger1, trigger2).
    static std::vector<uint8_t> Facility(const std::string& id);
};

}  // namespace plyfold::modelgen
