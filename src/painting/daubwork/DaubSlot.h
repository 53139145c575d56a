#pragma once

#include <string>

namespace plyfold {

// Where a paint texture shows: the material index on the renderer and the texture property in it.
struct DaubSlot {
    int Index = 0;
    std::string Name = "_MainTex";

    DaubSlot() = default;
    DaubSlot(int index, std::string name) : Index(index), Name(std::move(name)) {}
    friend bool operator==(const DaubSlot&, const DaubSlot&) = default;
};

}  // namespace plyfold
