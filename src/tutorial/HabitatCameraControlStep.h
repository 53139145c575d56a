#pragma once

#include "engine/core/EnumInfo.h"
#include "tutorial/CameraControlStep.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct HabitatConfig;

// Flies the camera to a point of a habitat, named by `habitatId` or else by a positive
// `habitatIndex`: its unlock marker, the island's coin collect point for it, or the island's
// facility camera point for it. With useHabitatUnlockZoom the zoom is its map area's habitat
// unlock zoom.
class HabitatCameraControlStep : public CameraControlStep {
public:
    enum class MarkerType : int { Unlock = 0, UI = 1, FacilityPoint = 2 };

    std::string habitatId;
    int32_t habitatIndex = -1;
    MarkerType markerType = MarkerType::Unlock;
    bool useHabitatUnlockZoom = false;

    float GetTargetZoom() override;
    glm::vec3 GetTargetPos() override;
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }

    template <class V>
    void Fields(V& v) {
        CameraControlStep::Fields(v);
        v.Field("habitatId", habitatId);
        v.Field("habitatIndex", habitatIndex);
        v.Field("markerType", markerType);
        v.Field("useHabitatUnlockZoom", useHabitatUnlockZoom);
    }

private:
    const HabitatConfig* Habitat();
    const HabitatConfig* habitat_ = nullptr;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::HabitatCameraControlStep::MarkerType, Unlock, UI, FacilityPoint)
