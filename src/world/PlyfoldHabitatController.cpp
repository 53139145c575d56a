#include "world/PlyfoldHabitatController.h"

namespace plyfold {

std::vector<ModelMarkerData> PlyfoldHabitatController::GetHabitatDecoMarkersAtLevel(const HabitatConfig& config,
                                                                                    int32_t level,
                                                                                    PlyfoldIsland* island) {
    (void)config;
    (void)level;
    (void)island;
    return {};
}

}  // namespace plyfold
