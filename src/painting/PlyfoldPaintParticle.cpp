/*
 * Forwards the tool's size and colour to the sphere and particle components found on the same
 * object.
 */
#include "painting/PlyfoldPaintParticle.h"

#include "engine/scene/GameObject.h"

namespace plyfold {

// Either component may be absent, so the accessors test before use; without a sphere the radius
// reads as 0.
void PlyfoldPaintParticle::OnCreated() {
    ps = GetComponent<engine::ParticleSystem>();
    paintSphere = GetComponent<DaubPaintSphere>();
}

float PlyfoldPaintParticle::Radius() const { return paintSphere ? paintSphere->radius : 0.0f; }

void PlyfoldPaintParticle::SetRadius(float value) {
    if (paintSphere) paintSphere->radius = value;
}

engine::Color PlyfoldPaintParticle::Color() const { return paintSphere ? paintSphere->color : engine::Color{}; }

void PlyfoldPaintParticle::SetColor(const engine::Color& value) {
    if (paintSphere) paintSphere->color = value;
    if (ps) ps->main().startColor = value;
}

}  // namespace plyfold
