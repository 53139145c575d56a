#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "painting/daubwork/DaubBlendMode.h"
#include "painting/daubwork/DaubGroup.h"
#include "painting/daubwork/DaubModifierList.h"
#include "painting/daubwork/IDaubHitPoint.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Texture;
class Transform;
}  // namespace engine

namespace plyfold {

class DaubModel;
class DaubPaintableTexture;

// A round brush: each point hit becomes a sphere command on the paint textures it reaches.
class DaubPaintSphere : public engine::Component, public IDaubHitPoint {
public:
    int layers = -1;
    DaubGroup group{0};
    DaubModel* targetModel = nullptr;
    DaubPaintableTexture* targetTexture = nullptr;
    DaubBlendMode blendMode = DaubBlendMode::AlphaBlend();
    engine::Color color{1, 1, 1, 1};
    float opacity = 1.0f;
    float angle = 0.0f;
    glm::vec3 scale{1.0f};
    float radius = 0.1f;
    float hardness = 5.0f;
    std::shared_ptr<engine::Texture> tileTexture;
    engine::Transform* tileTransform = nullptr;
    float tileOpacity = 1.0f;
    float tileTransition = 4.0f;
    DaubModifierList modifiers;
    bool debug = false;

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                        const glm::quat& rotation, const DaubHit& hit) override;
};

}  // namespace plyfold
