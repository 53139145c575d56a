#pragma once

#include <cstdint>

namespace plyfold {

// How a prop is placed at its marker.
enum class ModelMarkerPositionType : int32_t {
    // The prop becomes a child of the marker object.
    Parenting = 0,
    // The prop keeps its parent and copies the marker's pose once, when it is made.
    CopyPositionOnCreate = 1,
};

}  // namespace plyfold
