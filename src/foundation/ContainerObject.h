#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Marks the scene object that groups a control with its label and frame; UI code shows or hides
// the nearest marked ancestor of a control.
class ContainerObject : public engine::Component {};

}  // namespace plyfold
