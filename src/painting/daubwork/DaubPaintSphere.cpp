/*
 * Turns a point hit into a sphere command and submits it to the paint textures in reach. The
 * position is modified first, because the log, the command's location and the search for models
 * all use the moved point. The other values follow as local copies, leaving the brush's settings
 * unchanged.
 */
#include "painting/daubwork/DaubPaintSphere.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubCommandSphere.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubPaintableManager.h"

#include <string>

namespace plyfold {

void DaubPaintSphere::HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                                     const glm::quat& rotation, const DaubHit& hit) {
    glm::vec3 at = position;
    if (modifiers.Count() > 0) {
        DaubHelper::BeginSeed(seed);
        modifiers.ModifyPosition(at, preview, pressure);
        DaubHelper::EndSeed();
    }
    if (debug)
        engine::Log::Info("[DaubPaintSphere] Hit at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " +
                          std::to_string(at.z));

    // This command is reused from hit to hit; submitting copies it, so the next hit can overwrite
    // it while earlier ones still wait.
    DaubCommandSphere& command = DaubCommandSphere::Instance();
    command.SetState(preview, priority);
    command.SetLocation(at, true);
    command.UVPosition = glm::vec3(hit.First.x, hit.First.y, 0.0f);

    engine::Color finalColor = color;
    float finalAngle = angle, finalOpacity = opacity, finalRadius = radius, finalHardness = hardness;
    glm::vec3 finalScale = scale;
    if (modifiers.Count() > 0) {
        // Starts again from the same seed, so what the position modifiers drew does not shift the
        // values below.
        DaubHelper::BeginSeed(seed);
        modifiers.ModifyColor(finalColor, preview, pressure);
        modifiers.ModifyAngle(finalAngle, preview, pressure);
        modifiers.ModifyOpacity(finalOpacity, preview, pressure);
        modifiers.ModifyRadius(finalRadius, preview, pressure);
        modifiers.ModifyScale(finalScale, preview, pressure);
        modifiers.ModifyHardness(finalHardness, preview, pressure);
        DaubHelper::EndSeed();
    }
    glm::vec3 size = finalScale * finalRadius;
    command.SetShape(rotation, size, finalAngle);
    // Without a tile transform, the identity leaves the tiles aligned to world space.
    glm::mat4 tileMatrix = tileTransform ? tileTransform->localToWorldMatrix() : glm::mat4(1.0f);
    command.SetMaterial(blendMode, finalHardness, finalColor, finalOpacity, tileTexture, tileMatrix, tileOpacity,
                        tileTransition);
    // No mask components exist in this game's scenes, so brushes paint unmasked.
    command.MaskShape.reset();
    // The length of the size serves as search radius: scale 1 and radius 0.1 give (0.1, 0.1, 0.1),
    // about 0.173.
    DaubPaintableManager::SubmitAll(command, at, glm::length(size), layers, group, targetModel, targetTexture);
}

}  // namespace plyfold
