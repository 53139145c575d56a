#pragma once

#include "painting/IPlyfoldPaintToolColor.h"
#include "painting/IPlyfoldPaintToolRadius.h"
#include "painting/daubwork/DaubPaintDecal.h"

namespace plyfold {

// The painter's picture brush (stickers, dirt). A disabled decal takes no hits at all, so a
// sticker tool that is switched off never stamps.
class PlyfoldPaintDecal : public DaubPaintDecal, public IPlyfoldPaintToolRadius, public IPlyfoldPaintToolColor {
public:
    float Radius() const override { return radius; }
    void SetRadius(float value) override { radius = value; }
    engine::Color Color() const override { return color; }
    void SetColor(const engine::Color& value) override { color = value; }

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                        const glm::quat& rotation, const DaubHit& hit) override;
    void HandleHitLine(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                       const glm::vec3& endPosition, const glm::quat& rotation, const DaubHit& hit) override;

    // Gives the shared decal command this brush's material values (no modifiers).
    void SetupCommandMaterial();
};

}  // namespace plyfold
