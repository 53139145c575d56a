#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <glm/mat4x4.hpp>

namespace plyfold {

// Scales a world-anchored marker with the camera zoom: `max` at zoom 0 down to `min` at zoom 1 and
// beyond. It only looks again when its anchor has moved, never for a zoom change alone.
class UIAdjustScaleToZoomLevel : public engine::Component {
public:
    engine::Ref<engine::GameObject> anchorTransform;
    float max = 2.0f;
    float min = 1.0f;

    void AdjustScale();

    template <class V>
    void Fields(V& v) {
        v.Field("anchorTransform", anchorTransform);
        v.Field("max", max);
        v.Field("min", min);
    }

protected:
    void LateUpdate() override;

private:
    bool checked_ = false;
    glm::mat4 lastMatrix_{1.0f};
};

}  // namespace plyfold
