/*
 * Turns a point or line hit into a decal command and submits it to the paint textures in reach. A
 * hit sets the state and location of the shared command, lets Configure fill in the rest, then
 * submits it with the size Configure answered. Modifiers work on local copies, so the brush's own
 * settings survive the hit.
 */
#include "painting/daubwork/DaubPaintDecal.h"

#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "painting/daubwork/DaubCommandDecal.h"
#include "painting/daubwork/DaubHelper.h"
#include "painting/daubwork/DaubPaintableManager.h"

#include <cmath>

namespace plyfold {

glm::vec3 DaubPaintDecal::Configure(bool preview, float pressure, int seed, const glm::quat& rotation,
                                    const DaubHit& hit) {
    // The command is reused between hits, so every value that may differ must be set again here,
    // or the last hit's value would remain.
    DaubCommandDecal& command = DaubCommandDecal::Instance();
    command.UVPosition = glm::vec3(hit.First.x, hit.First.y, 0.0f);
    engine::Color finalColor = color;
    float finalAngle = angle, finalOpacity = opacity, finalRadius = radius, finalHardness = hardness;
    glm::vec3 finalScale = scale;
    std::shared_ptr<engine::Texture> finalTexture = texture;
    if (modifiers.Count() > 0) {
        // Modifiers that draw random numbers share one sequence, so reordering the calls below
        // would change the look of a given seed.
        DaubHelper::BeginSeed(seed);
        modifiers.ModifyColor(finalColor, preview, pressure);
        modifiers.ModifyAngle(finalAngle, preview, pressure);
        modifiers.ModifyOpacity(finalOpacity, preview, pressure);
        modifiers.ModifyRadius(finalRadius, preview, pressure);
        modifiers.ModifyScale(finalScale, preview, pressure);
        modifiers.ModifyHardness(finalHardness, preview, pressure);
        modifiers.ModifyTexture(finalTexture, preview, pressure);
        DaubHelper::EndSeed();
    }
    glm::vec3 size = finalScale * finalRadius;
    // The shape, when there is one, decides the proportions; the texture does so only without it.
    const engine::Texture* aspectSource = shape ? shape.get() : finalTexture.get();
    float aspect = aspectSource && aspectSource->height() > 0
                       ? static_cast<float>(aspectSource->width()) / static_cast<float>(aspectSource->height())
                       : 1.0f;
    // The longer side keeps its size. A 200 by 100 picture has aspect 2, so y is halved; a 100 by
    // 200 one has 0.5, so x is halved.
    if (aspect <= 1.0f) size.x *= aspect;
    else size.y /= aspect;
    command.SetShape(rotation, size, finalAngle);
    glm::mat4 tileMatrix = tileTransform ? tileTransform->localToWorldMatrix() : glm::mat4(1.0f);
    command.SetMaterial(blendMode, finalTexture, shape, shapeChannel, finalHardness, wrapping, normalBack, normalFront,
                        normalFade, finalColor, finalOpacity, tileTexture, tileMatrix, tileOpacity, tileTransition);
    command.MaskShape.reset();
    return size;
}

void DaubPaintDecal::HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                                    const glm::quat& rotation, const DaubHit& hit) {
    glm::vec3 at = position;
    if (modifiers.Count() > 0) {
        // The position gets its own seeded scope, since the location is set before Configure
        // begins another from the same seed.
        DaubHelper::BeginSeed(seed);
        modifiers.ModifyPosition(at, preview, pressure);
        DaubHelper::EndSeed();
    }
    DaubCommandDecal& command = DaubCommandDecal::Instance();
    command.SetState(preview, priority);
    command.SetLocation(at, true);
    glm::vec3 size = Configure(preview, pressure, seed, rotation, hit);
    DaubPaintableManager::SubmitAll(command, at, glm::length(size), layers, group, targetModel, targetTexture);
}

void DaubPaintDecal::HandleHitLine(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                                   const glm::vec3& endPosition, const glm::quat& rotation, const DaubHit& hit) {
    DaubCommandDecal& command = DaubCommandDecal::Instance();
    command.SetState(preview, priority);
    command.SetLocation(position, endPosition, true);
    glm::vec3 size = Configure(preview, pressure, seed, rotation, hit);
    // Measured from the midpoint, this covers the stroke generously: a line from 0 to 2 along x
    // with size 0.1 on each axis gives (2.1, 0.1, 0.1), a radius of about 2.1.
    glm::vec3 reach = glm::abs(size) + glm::abs(endPosition - position);
    DaubPaintableManager::SubmitAll(command, (position + endPosition) * 0.5f, glm::length(reach), layers, group,
                                    targetModel, targetTexture);
}

}  // namespace plyfold
