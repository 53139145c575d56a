#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plyfold {

// Keeps a movable element inside a container after every frame, optionally also inside local
// bounds (which win over the container).
class UIKeepInScreen : public engine::Component {
public:
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> movable;
    bool backToOrigPos = false;
    bool updateX = true;
    bool updateY = true;
    std::array<glm::vec3, 4> cornersCache{};
    glm::vec2 origPos{0};
    glm::vec3 containerBL{0}, containerTR{0}, movableBL{0}, movableTR{0};
    glm::vec3 deltaBL{0}, deltaTR{0};
    bool localMoveLimit = false;
    glm::vec3 localMoveLimitBL{0};
    glm::vec3 localMoveLimitLR{0};

    // One correction, as after every frame.
    void Correct();

    template <class V>
    void Fields(V& v) {
        v.Field("container", container);
        v.Field("movable", movable);
        v.Field("backToOrigPos", backToOrigPos);
        v.Field("updateX", updateX);
        v.Field("updateY", updateY);
        v.Field("localMoveLimit", localMoveLimit);
        v.Field("localMoveLimitBL", localMoveLimitBL);
        v.Field("localMoveLimitLR", localMoveLimitLR);
    }

protected:
    void Start() override;
    void LateUpdate() override { Correct(); }
};

}  // namespace plyfold
