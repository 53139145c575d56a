#pragma once
// Where a ticket's regions lie on its map, for tests that scratch one on screen.
#include "modes/ScratchTicketRegionMap.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <limits>

namespace scratch_ticket_regions {

// Map pixels of one region: its bounds, rows from the bottom, ends included.
struct RegionBounds {
    int x0 = std::numeric_limits<int>::max(), y0 = std::numeric_limits<int>::max(), x1 = -1, y1 = -1;
};

inline RegionBounds BoundsOf(const plyfold::ScratchTicketRegionMap& map, size_t slot) {
    RegionBounds b;
    const engine::Color color = map.slots()[slot].color;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (map.colors()[static_cast<size_t>(y * map.width() + x)] == color) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

// Texture coordinate of a map pixel's centre.
inline glm::vec2 PixelUv(const plyfold::ScratchTicketRegionMap& map, float x, float y) {
    return {(x + 0.5f) / static_cast<float>(map.width()), (y + 0.5f) / static_cast<float>(map.height())};
}

}  // namespace scratch_ticket_regions
