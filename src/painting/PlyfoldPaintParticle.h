#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "painting/IPlyfoldPaintToolColor.h"
#include "painting/IPlyfoldPaintToolRadius.h"
#include "painting/daubwork/DaubPaintSphere.h"

namespace plyfold {

// The spray brush: particles that paint where they land. Its colour is the sphere's and the
// particles' start colour at once, so what flies is what lands.
class PlyfoldPaintParticle : public engine::Component, public IPlyfoldPaintToolRadius, public IPlyfoldPaintToolColor {
public:
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<DaubPaintSphere> paintSphere;

    float Radius() const override;
    void SetRadius(float value) override;
    engine::Color Color() const override;
    void SetColor(const engine::Color& value) override;

protected:
    void OnCreated() override;
};

}  // namespace plyfold
