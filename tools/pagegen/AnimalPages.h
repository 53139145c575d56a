#pragma once

#include <string>

namespace plyfold::pagegen {

// The animal pages of the popup layer: the catalogue, an animal's detail page, the page after an
// animal was made and a card animal's level table.
class AnimalPages {
public:
    // Category tabs with badges, the owned count, a list of Normal and Special kinds and a grid
    // of Event and Gacha kinds, each row with its price or card progress, detail and create.
    static std::string CreaturePanel();
    // The live portrait, name, counts, effect, price or cards and the six buttons.
    static std::string CreatureDetailPopupPanel();
    // The new animal, its count, the create-again price and the presentation toggle.
    static std::string AnimalSpawnedPopupPanel();
    // The level strip up to the next level that adds animals, and one row per level.
    static std::string AnimalLevelBonusPopupPanel();
};

}  // namespace plyfold::pagegen
