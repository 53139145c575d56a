#pragma once

#include "animals/movers/SceneObjectMover.h"

namespace plyfold {

// Walks its object with W/S (z), A/D (x) and Q/E (y) in the test scenes, turning first.
class PlyfoldKeyboardMover : public SceneObjectMover {
protected:
    void UpdateAction() override;
};

}  // namespace plyfold
