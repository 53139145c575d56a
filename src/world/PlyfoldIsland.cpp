#include "world/PlyfoldIsland.h"

namespace plyfold {

engine::Transform* PlyfoldIsland::GetUIUnlockMarker(const HabitatConfig& config) {
    (void)config;
    return &transform();
}

}  // namespace plyfold
