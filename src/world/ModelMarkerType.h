#pragma once

#include <cstdint>

namespace plyfold {

// The kinds of places a world model marks for its props, spawn points, anchors and cameras.
enum class ModelMarkerType : int32_t {
    Props = 0,
    FacilityProps = 1,
    PlyfoldSpawn = 2,
    UICollect = 3,
    UICreate = 4,
    BonusArea = 5,
    BonusMarker = 6,
    Island = 7,
    GachaBall = 8,
    GachaCamera = 9,
    Generic = 10,
    FacilityCamera = 11,
    Attach = 12,
    // A habitat's decoration reward: the target is a decoration id, the level the evolution stage.
    Deco = 13,
    Camera = 14,
};

}  // namespace plyfold
