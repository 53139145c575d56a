#pragma once

#include "foundation/VectorJsonTraits.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace plyfold {

// The placement of one decoration copy.
struct ActiveDecoData {
    // The decoration id.
    std::string id;
    // The copy's render id, also the key of its appearance record.
    std::string renderId;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("renderId", renderId);
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
    }
};

}  // namespace plyfold
