#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// A marker: the object stands on the ground.
class Grounded : public engine::Component {};

}  // namespace plyfold
