/*
 * Measures the distance to a target, hides the content when it is near and otherwise rotates the
 * arrow around the z axis.
 */
#include "ui/UIPointToTarget.h"

#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plyfold {

void UIPointToTarget::Point() {
    if (!pointTarget) return;
    distance = glm::distance(transform().position(), pointTarget->transform().position());
    if (!(distance > showDistance)) {
        if (contentGO) contentGO->SetActive(false);
        return;
    }
    if (contentGO) contentGO->SetActive(true);
    if (!rotateTarget) return;
    glm::vec3 d = pointTarget->transform().position() - rotateTarget->transform().position();
    // Target and arrow in one place: no direction to point in.
    if (glm::length(d) <= 0) return;
    diff = glm::normalize(d);
    // With an offset of -90, a target straight above gives 90 - 90 = 0, no turn, and one to the
    // right gives 0 - 90 = -90, a quarter turn clockwise.
    float degrees = angleOffset + std::atan2(diff.y, diff.x) * 57.29578f;
    rotateTarget->transform().set_rotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

}  // namespace plyfold
