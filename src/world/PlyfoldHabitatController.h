#pragma once

#include "foundation/Singleton.h"
#include "world/ModelMarkerData.h"

#include <cstdint>
#include <vector>

namespace plyfold {

class PlyfoldIsland;
struct HabitatConfig;

// The habitats in the world. The full version subscribes habitat additions, spawns the map areas
// and the unlocked habitats and drives the habitat unlock marker.
class PlyfoldHabitatController : public Singleton<PlyfoldHabitatController> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
    // Refreshes the unlock marker for the next habitat.
    void UpdateUnlockUI() {}

    // The Deco markers of the habitat's slot whose stage is `level` + 1, read from the island (the
    // island's template when none is given). The full version reads the create-props events of
    // the island's fold clips and its marker tables; this one knows no markers.
    virtual std::vector<ModelMarkerData> GetHabitatDecoMarkersAtLevel(const HabitatConfig& config, int32_t level,
                                                                      PlyfoldIsland* island = nullptr);
};

}  // namespace plyfold
