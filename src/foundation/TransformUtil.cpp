/*
 * Each method reads the node's position as a copy, adds the increment to one coordinate and writes
 * the whole vector back, so a negative increment moves it the other way.
 */
#include "foundation/TransformUtil.h"

namespace plyfold {

void TransformUtil::IncrementPositionX(engine::Transform& t, float incrementX) {
    glm::vec3 p = t.position();
    p.x += incrementX;
    t.set_position(p);
}

void TransformUtil::IncrementPositionY(engine::Transform& t, float incrementY) {
    glm::vec3 p = t.position();
    p.y += incrementY;
    t.set_position(p);
}

void TransformUtil::IncrementPositionZ(engine::Transform& t, float incrementZ) {
    glm::vec3 p = t.position();
    p.z += incrementZ;
    t.set_position(p);
}

}  // namespace plyfold
