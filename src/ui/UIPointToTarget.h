#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec3.hpp>

namespace plyfold {

// Turns an arrow towards a target every frame, showing it only while the target is farther than
// showDistance. With the default offset of -90 an arrow drawn pointing up points at the target.
class UIPointToTarget : public engine::Component {
public:
    engine::Ref<engine::GameObject> contentGO;
    engine::Ref<engine::RectTransform> pointTarget;
    engine::Ref<engine::RectTransform> rotateTarget;
    float angleOffset = -90;
    glm::vec3 diff{0};
    float distance = 0;
    float showDistance = 0;

    void Point();

    template <class V>
    void Fields(V& v) {
        v.Field("contentGO", contentGO);
        v.Field("pointTarget", pointTarget);
        v.Field("rotateTarget", rotateTarget);
        v.Field("angleOffset", angleOffset);
        v.Field("showDistance", showDistance);
    }

protected:
    void Update() override { Point(); }
};

}  // namespace plyfold
