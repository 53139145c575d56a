#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks the mesh of this object's MeshFilter as ground that navigation meshes are built from
// ("engine.NavWalkable" in scene files). `area` is the area type its triangles get (1 to 63);
// 0 makes the mesh an unwalkable blocker that still cuts the ground it stands on.
class NavWalkable final : public Component {
public:
    int area() const { return area_; }
    void set_area(int value) { area_ = value; }

    template <class V>
    void Fields(V& v) {
        v.Field("area", area_);
    }

private:
    int area_ = 1;
};

}  // namespace engine
