/*
 * Puts an enabled check in front of the base decal's point and line hits, and can load the brush's
 * look into the shared decal command without painting.
 */
#include "painting/PlyfoldPaintDecal.h"

#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubCommandDecal.h"

#include <glm/mat4x4.hpp>

namespace plyfold {

void PlyfoldPaintDecal::HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                                       const glm::quat& rotation, const DaubHit& hit) {
    // Hits arrive as direct calls, so the enabled state has to be tested here; previews are
    // dropped as well.
    if (!enabled()) return;
    DaubPaintDecal::HandleHitPoint(preview, priority, pressure, seed, position, rotation, hit);
}

void PlyfoldPaintDecal::HandleHitLine(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                                      const glm::vec3& endPosition, const glm::quat& rotation, const DaubHit& hit) {
    if (!enabled()) return;
    DaubPaintDecal::HandleHitLine(preview, priority, pressure, seed, position, endPosition, rotation, hit);
}

void PlyfoldPaintDecal::SetupCommandMaterial() {
    const glm::mat4 tileMatrix = tileTransform ? tileTransform->localToWorldMatrix() : glm::mat4(1.0f);
    // The command is a single shared instance, so these values last only until the next brush sets
    // its own. Without a tile transform the pattern uses the identity matrix.
    DaubCommandDecal::Instance().SetMaterial(blendMode, texture, shape, shapeChannel, hardness, wrapping, normalBack,
                                             normalFront, normalFade, color, opacity, tileTexture, tileMatrix,
                                             tileOpacity, tileTransition);
}

}  // namespace plyfold
