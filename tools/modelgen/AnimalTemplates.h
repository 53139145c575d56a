#pragma once

#include "modelgen/AnimalModels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plyfold::modelgen {

// The object templates of the paper animals (content/Bundles/plyfold) and their facilities
// (content/Bundles/props, placed by the islands' habitat slots), the objects the game takes from
// its pools:
//   "<kind>"      the animal: its entity, behaviour with one action per state, locomotion
//                 (flying for the birds that fly), tap reaction and tap collider on the animal
//                 layer, and the model (content/Bundles/plyfoldmodel/<kind>) below it;
//   "<kind>_fold" the one-off fold model the animal unfolds from;
//   "<facility>"  a facility model with its interaction slots (its trigger points).
// The text is the same bytes on every run.
class AnimalTemplates {
public:
    static bool Flies(const AnimalModels::Kind& kind);
    static std::vector<uint8_t> Animal(const AnimalModels::Kind& kind);
    static std::vector<uint8_t> FoldModel(const AnimalModels::Kind& kind);
    // "food_bowl" (one slot) or "drink_bowl" (two slots).
    static std::vector<uint8_t> Facility(const std::string& id);
};

}  // namespace plyfold::modelgen
