#pragma once

#include "painting/PlyfoldSpecialPaintMode.h"
#include "painting/f4.h"

#include <array>
#include <cstdint>

namespace plyfold {

// The animation of the special paint of one model: one entry per slot whose number the map's red
// channel holds as (slot + 1) / 255.
struct PlyfoldSpecialPaintData {
    static constexpr size_t kSlotCount = 255;

    std::array<int32_t, kSlotCount> specialPaintId{};
    std::array<PlyfoldSpecialPaintMode, kSlotCount> specialPaintType{};
    // (frequency, 0, 0, 0)
    std::array<f4, kSlotCount> float4_0{};
    // start colour
    std::array<f4, kSlotCount> float4_1{};
    // end colour
    std::array<f4, kSlotCount> float4_2{};

    friend bool operator==(const PlyfoldSpecialPaintData&, const PlyfoldSpecialPaintData&) = default;
};

}  // namespace plyfold
