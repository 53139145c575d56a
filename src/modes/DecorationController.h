#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// Decoration mode. The full version creates the scene root "DecoRoot", loads the active decorations from the
// save and subscribes the selection taps and controls.
class DecorationController : public Singleton<DecorationController> {
public:
    // Spelled so by the callers.
    // A start-up step of the main scene.
    void Initialiaze() {}
};

}  // namespace plyfold
