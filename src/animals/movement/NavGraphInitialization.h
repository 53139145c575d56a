#pragma once

#include "engine/scene/Component.h"

namespace plyfold {

// Sets how often moved obstacles are cut into the navigation mesh, at start.
class NavGraphInitialization : public engine::Component {
public:
    float navmeshCutUpdateInterval = 5;  // seconds

    template <class V>
    void Fields(V& v) {
        v.Field("navmeshCutUpdateInterval", navmeshCutUpdateInterval);
    }

protected:
    void Start() override;
};

}  // namespace plyfold
