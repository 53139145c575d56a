/*
 * Holds the settings of a picture brush and receives its hits. The target fields and layers choose
 * where paint may land, the others how it looks, and the modifiers vary the look per hit.
 */
#pragma once

#include "engine/json/VectorJsonTraits.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "painting/daubwork/DaubBlendMode.h"
#include "painting/daubwork/DaubGroup.h"
#include "painting/daubwork/DaubModifierList.h"
#include "painting/daubwork/DaubTypes.h"
#include "painting/daubwork/IDaubHitLine.h"
#include "painting/daubwork/IDaubHitPoint.h"
#include "painting/TextureAssetJson.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {
class Texture;
class Transform;
}  // namespace engine

namespace plyfold {

class DaubModel;
class DaubPaintableTexture;

// A picture brush (stickers, patterned strokes): point and line hits become decal commands.
class DaubPaintDecal : public engine::Component, public IDaubHitPoint, public IDaubHitLine {
public:
    // A bit mask of object layers; -1 has every bit set and so admits all. It is ignored when a
    // target model or texture is set.
    int layers = -1;
    DaubModel* targetModel = nullptr;
    DaubGroup group{0};
    // Takes precedence over targetModel: with it set, commands go to this texture alone, whatever
    // the group, layers or distance.
    DaubPaintableTexture* targetTexture = nullptr;
    DaubBlendMode blendMode = DaubBlendMode::AlphaBlend();
    std::shared_ptr<engine::Texture> texture;
    // Also supplies the width to height ratio of the decal, in place of the texture's.
    std::shared_ptr<engine::Texture> shape;
    DaubChannel shapeChannel = DaubChannel::Alpha;
    engine::Color color{1, 1, 1, 1};
    float opacity = 1.0f;
    float angle = 0.0f;
    glm::vec3 scale{1.0f};
    // Multiplied with scale to give the size per axis, before the picture's proportions narrow x
    // or y.
    float radius = 0.1f;
    float hardness = 3.0f;
    float wrapping = 1.0f;
    float normalFront = 1.0f;
    float normalBack = 0.0f;
    float normalFade = 0.01f;
    std::shared_ptr<engine::Texture> tileTexture;
    // Not owned, so it must outlive its use here; its world matrix is read at each hit. Without
    // one the tile matrix is the identity.
    engine::Transform* tileTransform = nullptr;
    float tileOpacity = 1.0f;
    float tileTransition = 4.0f;
    DaubModifierList modifiers;

    // Pictures are content paths; targets, tile transforms and modifiers are set by the modes in
    // code.
    template <class V>
    void Fields(V& v) {
        // The visitor receives references, so it can write the settings as well as read them. A
        // setting that is not passed here keeps its default or what code gave it.
        v.Field("layers", layers);
        v.Field("group", group.index);
        v.Field("blendMode", blendMode);
        v.Field("texture", texture);
        v.Field("shape", shape);
        v.Field("shapeChannel", shapeChannel);
        v.Field("color", color);
        v.Field("opacity", opacity);
        v.Field("angle", angle);
        v.Field("scale", scale);
        v.Field("radius", radius);
        v.Field("hardness", hardness);
        v.Field("wrapping", wrapping);
        v.Field("normalFront", normalFront);
        v.Field("normalBack", normalBack);
        v.Field("normalFade", normalFade);
        v.Field("tileTexture", tileTexture);
        v.Field("tileOpacity", tileOpacity);
        v.Field("tileTransition", tileTransition);
    }

    void HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                        const glm::quat& rotation, const DaubHit& hit) override;
    void HandleHitLine(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                       const glm::vec3& endPosition, const glm::quat& rotation, const DaubHit& hit) override;

private:
    // Steps 4 to 9 of a hit: values, shape and material of the shared command; answers the size.
    glm::vec3 Configure(bool preview, float pressure, int seed, const glm::quat& rotation, const DaubHit& hit);
};

}  // namespace plyfold
