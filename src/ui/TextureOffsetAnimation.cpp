/*
 * Drives a material's vector property from a curve over accumulated, speed-scaled frame time.
 */
#include "ui/TextureOffsetAnimation.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

void TextureOffsetAnimation::OnCreated() {
    if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
}

void TextureOffsetAnimation::Update() {
    // Time advances even without a material or property name, so one set late joins mid-curve.
    t += static_cast<float>(engine::Time::deltaTime()) * speed;
    if (!material || offsetShaderId.empty()) return;
    float a = curve.Evaluate(t) * weight;
    material->SetVector(offsetShaderId, {a, a, 0, 0});
}

}  // namespace plyfold
