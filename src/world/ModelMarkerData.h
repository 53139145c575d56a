#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "world/ModelMarkerPositionType.h"
#include "world/ModelMarkerType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plyfold {

// One marked place of a world model, as the model's marker tables store it.
struct ModelMarkerData {
    // The marker object: its name keys the lookup table, its transform is the anchor.
    engine::Ref<engine::GameObject> parent;
    // The prop created here; may be none.
    std::shared_ptr<engine::ObjectTemplate> props;
    ModelMarkerType type = ModelMarkerType::Props;
    // Kind-specific; the decoration id of a Deco marker.
    std::string targetName;
    // The habitat the marker belongs to; empty for island-wide props.
    std::string habitatName;
    // The habitat slot on the island, or another 1-based number of the kind.
    int32_t index = 0;
    // The 1-based evolution stage from which the prop shows; 0 when the name carries none.
    int32_t level = 0;
    ModelMarkerPositionType positionType = ModelMarkerPositionType::Parenting;
};

}  // namespace plyfold
