#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The paper animals in the world. The full version starts the heart-bubble collection timer, subscribes added
// animals and the heart generator and spawns every active saved animal.
class PlyfoldAnimalController : public Singleton<PlyfoldAnimalController> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
