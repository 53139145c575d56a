#pragma once

#include "engine/ui/Color.h"

#include <glm/vec2.hpp>

namespace plyfold {

// One region of a ticket's region map: the mean position of its pixels (map pixels, y counted
// from the bottom) and its colour.
struct ScratchTicketColorSlot {
    glm::vec2 center{0.0f};
    engine::Color color;
};

}  // namespace plyfold
