/*
 * Holds the settings of a round brush and receives its point hits. Each hit reads them afresh, so
 * a change takes effect from the next hit on and leaves commands already submitted alone.
 */
#pragma once

#include "engine/json/VectorJsonTraits.h"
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
    // One bit per object layer, with -1 admitting all; consulted only when neither target below is
    // set.
    int layers = -1;
    DaubGroup group{0};
    // Limits paint to this model's textures of the group, without a layer or distance test.
    DaubModel* targetModel = nullptr;
    // Overrides the model, group and layers: only this texture receives the command.
    DaubPaintableTexture* targetTexture = nullptr;
    DaubBlendMode blendMode = DaubBlendMode::AlphaBlend();
    engine::Color color{1, 1, 1, 1};
    float opacity = 1.0f;
    float angle = 0.0f;
    glm::vec3 scale{1.0f};
    float radius = 0.1f;
    float hardness = 5.0f;
    std::shared_ptr<engine::Texture> tileTexture;
    // Not owned, so it must stay alive while the brush can be hit.
    engine::Transform* tileTransform = nullptr;
    float tileOpacity = 1.0f;
    float tileTransition = 4.0f;
    DaubModifierList modifiers;
    // Logs the position of each hit, previews included, after the modifiers have moved it.
    bool debug = false;

    // Targets, tiles and modifiers are set by the modes in code.
    template <class V>
    void Fields(V& v) {
        v.Field("layers", layers);
        v.Field("group", group.index);
        v.Field("blendMode", blendMode);
        v.Field("color", color);
        v.Field("opacity", opacity);
        v.Field("angle", angle);
        v.Field("scale", scale);
        v.Field("radius", radius);
        v.Field("hardness", hardness);
        v.Field("tileOpacity", tileOpacity);
        v.Field("tileTransition", tileTransition);
        v.Field("debug", debug);
    }

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                        const glm::quat& rotation, const DaubHit& hit) override;
};

}  // namespace plyfold
