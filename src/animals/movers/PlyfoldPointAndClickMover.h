#pragma once

#include "animals/movers/DestinationMover.h"

namespace plyfold {

// Walks its object to where the player clicks, while the primary button is held.
class PlyfoldPointAndClickMover : public DestinationMover {
protected:
    void GetDestination() override;
};

}  // namespace plyfold
