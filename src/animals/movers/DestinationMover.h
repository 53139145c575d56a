#pragma once

#include "animals/movers/SceneObjectMover.h"

#include <limits>

namespace plyfold {

// A mover that walks to `destination` and forgets it within 0.1 of it; subclasses choose the
// destinations in GetDestination, which runs every frame before the move.
class DestinationMover : public SceneObjectMover {
public:
    static constexpr float kNone = -std::numeric_limits<float>::infinity();
    glm::vec3 destination{kNone};

protected:
    virtual void GetDestination() = 0;
    void UpdateAction() override;
};

}  // namespace plyfold
