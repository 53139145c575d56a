#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plyfold::modelgen {

// The paper-style models the game ships and tests with, each made afresh (and byte for byte the
// same) on every call. A new model is a function here and one line in Catalogue().
class PaperModels {
public:
    struct Entry {
        std::string path;  // under the content folder
        std::function<std::vector<uint8_t>()> build;
    };
    // Everything the generator writes.
    static const std::vector<Entry>& Catalogue();

    // A small four-legged paper fox: a skinned, flat-faceted body in three paper colours, a
    // skeleton from "Root", the clips "idle" and "walk" (looping) and "fold" (unfolding from a
    // flat sheet), with their events and the animator's states in the extras.
    static std::vector<uint8_t> PaperFox();
    // A 2 x 2 paper ground tile with a faceted top and the marker node "PropMarker".
    static std::vector<uint8_t> GroundTile();
    // A long paper serpent of at least `triangles` triangles over a chain of 25 bones, with a
    // looping "walk": the load and animation benchmarks' model.
    static std::vector<uint8_t> PaperSerpent(int triangles = 5000);
};

}  // namespace plyfold::modelgen
