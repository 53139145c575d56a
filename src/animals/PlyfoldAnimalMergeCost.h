#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

// The animal part of a price: how many animals of one kind are given up.
struct PlyfoldAnimalMergeCost {
    // The kind given up; empty for none.
    std::string animalId;
    int32_t count = 0;
};

}  // namespace plyfold
