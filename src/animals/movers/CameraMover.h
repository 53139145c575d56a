#pragma once

#include "animals/movers/SceneObjectMover.h"

namespace plyfold {

// A free keyboard camera for the test scenes: each held key moves it along one world axis.
class CameraMover : public SceneObjectMover {
protected:
    void UpdateAction() override;
};

}  // namespace plyfold
