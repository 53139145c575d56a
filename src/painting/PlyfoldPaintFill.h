#pragma once

#include "painting/IPlyfoldPaintToolColor.h"
#include "painting/IPlyfoldPaintToolTexture.h"
#include "painting/daubwork/DaubPaintFill.h"
#include "painting/daubwork/IDaubHitPoint.h"

namespace plyfold {

class PlyfoldPainter;

// The painter's region fill: a hit recolours the region of the model's region map ("_MapTex",
// "_BackMapTex") that contains the hit, on the side that was hit.
class PlyfoldPaintFill : public DaubPaintFill,
                         public IDaubHitPoint,
                         public IPlyfoldPaintToolColor,
                         public IPlyfoldPaintToolTexture {
public:
    engine::Color Color() const override { return color; }
    void SetColor(const engine::Color& value) override { color = value; }
    std::shared_ptr<engine::Texture> Texture() const override { return texture; }
    void SetTexture(std::shared_ptr<engine::Texture> value) override { texture = std::move(value); }

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                        const glm::quat& rotation, const DaubHit& hit) override;

    // The painter whose current model the fill works on.
    static PlyfoldPainter* Painter();
};

}  // namespace plyfold
