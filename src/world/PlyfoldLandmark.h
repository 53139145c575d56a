#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <optional>
#include <vector>

namespace plyfold {

// The landmark of a map area: the places its marker tables give for the area's islands, their
// props positioning points, the unlock anchors of islands not yet made and the power-up places.
// Every getter counts from 1.
class PlyfoldLandmark : public engine::Component {
public:
    std::vector<engine::Transform*> islandModelMarkers;
    std::vector<engine::Transform*> islandPropsPositioningMarkers;
    std::vector<engine::Transform*> habitatUIMarkers;
    // Absent when the landmark has no such markers.
    std::optional<std::vector<engine::Transform*>> powerupRewardMarkers;
    std::optional<std::vector<engine::Transform*>> powerupRewardAreas;

    void Initialize() { FindMarkers(); }
    void FindMarkers();

    // Beyond the end: logs "Island marker not found. island index: <index>" and gives none.
    engine::Transform* GetIslandModelMarker(int index) const;
    engine::Transform* GetIslandPropsPositioningMarker(int index) const;
    // None beyond the end or without such markers.
    engine::Transform* GetUIMarker(int index) const;
    engine::Transform* GetPowerupRewardMarker(int index) const;
    engine::Transform* GetPowerupRewardArea(int index) const;
};

}  // namespace plyfold
