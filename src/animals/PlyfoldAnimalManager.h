#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The roster of owned paper animals. The full version loads the roster from the save: the heart generator,
// each owned kind's attribute effect and missing per-instance records.
class PlyfoldAnimalManager : public Singleton<PlyfoldAnimalManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
