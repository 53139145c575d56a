#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"

#include <memory>
#include <string>

namespace plyfold {

// Scrolls a texture: every frame the material's vector property becomes (a w, a w, 0, 0) with
// a = curve(t) and t advancing by frame time times speed.
class TextureOffsetAnimation : public engine::Component {
public:
    std::string offsetShaderId;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float speed = 1;
    float weight = 1;
    std::shared_ptr<engine::Material> material;
    float t = 0;

protected:
    // Takes the own renderer's instance material.
    void OnCreated() override;
    void Update() override;
};

}  // namespace plyfold
