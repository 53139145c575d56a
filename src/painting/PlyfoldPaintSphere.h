#pragma once

#include "painting/IPlyfoldPaintToolColor.h"
#include "painting/IPlyfoldPaintToolHardness.h"
#include "painting/IPlyfoldPaintToolRadius.h"
#include "painting/IPlyfoldPaintToolTexture.h"
#include "painting/daubwork/DaubPaintSphere.h"

namespace plyfold {

// The painter's round brush: size, colour, hardness and pattern come from the tool box, and a
// preview-only sphere shows where a tool would paint without ever painting.
class PlyfoldPaintSphere : public DaubPaintSphere,
                           public IPlyfoldPaintToolRadius,
                           public IPlyfoldPaintToolColor,
                           public IPlyfoldPaintToolHardness,
                           public IPlyfoldPaintToolTexture {
public:
    bool isPreviewOnly = false;

    template <class V>
    void Fields(V& v) {
        DaubPaintSphere::Fields(v);
        v.Field("isPreviewOnly", isPreviewOnly);
    }

    float Radius() const override { return radius; }
    void SetRadius(float value) override { radius = value; }
    engine::Color Color() const override { return color; }
    void SetColor(const engine::Color& value) override { color = value; }
    float Hardness() const override { return hardness; }
    void SetHardness(float value) override { hardness = value; }
    std::shared_ptr<engine::Texture> Texture() const override { return tileTexture; }
    void SetTexture(std::shared_ptr<engine::Texture> value) override { tileTexture = std::move(value); }

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                        const glm::quat& rotation, const DaubHit& hit) override;

    // Gives the shared sphere command this brush's material values (no modifiers), so that other
    // modes can add keywords and textures to the command's material before painting.
    void SetupCommandMaterial();
};

}  // namespace plyfold
