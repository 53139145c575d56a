#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plyfold {

// The side of an animal that uses interactables.
class PlyfoldInteractableUser : public engine::Component {
public:
    std::string configId;  // the animal kind's interaction id
};

}  // namespace plyfold
