/*
 * Adds a preview-only switch to the base sphere's point hits and can load the brush's look into
 * the shared sphere command.
 */
#include "painting/PlyfoldPaintSphere.h"

#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubCommandSphere.h"

#include <glm/mat4x4.hpp>

namespace plyfold {

void PlyfoldPaintSphere::HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                                        const glm::quat& rotation, const DaubHit& hit) {
    // The flag can only turn a real hit into a preview, never a preview into paint.
    DaubPaintSphere::HandleHitPoint(preview || isPreviewOnly, priority, pressure, seed, position, rotation, hit);
}

void PlyfoldPaintSphere::SetupCommandMaterial() {
    // Without a tile transform the pattern matrix is the identity.
    const glm::mat4 tileMatrix = tileTransform ? tileTransform->localToWorldMatrix() : glm::mat4(1.0f);
    DaubCommandSphere::Instance().SetMaterial(blendMode, hardness, color, opacity, tileTexture, tileMatrix, tileOpacity,
                                              tileTransition);
}

}  // namespace plyfold
