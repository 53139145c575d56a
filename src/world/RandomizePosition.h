#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Scatters its object's start position within `radius` world units.
class RandomizePosition : public engine::Component {
public:
    float radius = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("radius", radius);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
