#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace plyfold::devtools::WorldBuilding {

// A set of interchangeable objects with a scale range, which the scatter painter picks from.
// Only data: the authoring tool reads it.
class Variations : public engine::Component {
public:
    float minScale = 1.0f;
    float maxScale = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> objects;

    template <class V>
    void Fields(V& v) {
        v.Field("minScale", minScale);
        v.Field("maxScale", maxScale);
        v.Field("objects", objects);
    }

    // The authoring tool's reset hook; the stored set stays as it is.
    void Reset();
};

}  // namespace plyfold::devtools::WorldBuilding
