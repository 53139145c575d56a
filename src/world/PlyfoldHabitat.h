#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Marks a habitat's object in the world; habitats come into the world through their island's props.
class PlyfoldHabitat : public engine::Component {};

}  // namespace plyfold
