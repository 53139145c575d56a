#pragma once

#include "engine/scene/Component.h"

namespace plyfold::devtools {

// The shapes of the debug drawing utilities laid out on the ground around its object
// ("plyfold.DebugDrawingShowcase"), for the test scene that shows them: the planar shapes,
// cylinders and polygons as gizmo lines every frame, and a ring sector and a triangle as timed
// debug lines, drawn again whenever their time is up.
class DebugDrawingShowcase final : public engine::Component {
public:
    template <class V>
    void Fields(V& v) {
        v.Field("spacing", spacing_);
    }

protected:
    void Update() override;

private:
    float spacing_ = 3.0f;
    double timedUntil_ = -1.0;
};

}  // namespace plyfold::devtools
