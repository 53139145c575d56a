#pragma once

#include "engine/assets/AssetObject.h"
#include "foundation/VectorJsonTraits.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace plyfold {

// How a model is framed in the close-up views, loaded as "IconRenderSettings/" + its icon render id.
class PlyfoldCustomizationIconRenderSettings : public engine::AssetObject {
public:
    static constexpr const char* kPathPrefix = "IconRenderSettings/";

    glm::vec3 paintablePosition{0.0f};
    glm::quat paintableRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 paintableScale{1.0f};
    // The painter's close-up copy is scaled by this.
    glm::vec3 customizationScale{1.0f};

    template <class V>
    void Fields(V& v) {
        engine::AssetObject::Fields(v);
        v.Field("paintablePosition", paintablePosition);
        v.Field("paintableRotation", paintableRotation);
        v.Field("paintableScale", paintableScale);
        v.Field("customizationScale", customizationScale);
    }
};

}  // namespace plyfold
