#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// A world entity over which in-world items (heart bubbles, power-up pickups) are shown.
// Stub: the full version adds the entity's island, rendering and behaviour hooks of the animals.
class PlyfoldEntity : public engine::Component {};

}  // namespace plyfold
