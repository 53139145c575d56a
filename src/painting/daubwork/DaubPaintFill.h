#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "painting/daubwork/DaubBlendMode.h"
#include "painting/daubwork/DaubGroup.h"
#include "painting/daubwork/DaubModifierList.h"
#include "painting/daubwork/IDaubHitCoord.h"

#include <memory>

namespace engine {
class Texture;
}

namespace plyfold {

class DaubModel;

// Fills the whole paint texture of the model that was hit (by UV), or with a region map the
// region under the hit; the game's fill brushes set the maps and call FillRegion.
class DaubPaintFill : public engine::Component, public IDaubHitCoord {
public:
    DaubGroup group{0};
    DaubBlendMode blendMode = DaubBlendMode::AlphaBlend();
    std::shared_ptr<engine::Texture> texture;
    engine::Color color{1, 1, 1, 1};
    float opacity = 1.0f;
    float minimum = 0.0f;

    // Made on first use.
    DaubModifierList& modifiers();

    // The texture and modifiers are set in code.
    template <class V>
    void Fields(V& v) {
        v.Field("group", group.index);
        v.Field("blendMode", blendMode);
        v.Field("color", color);
        v.Field("opacity", opacity);
        v.Field("minimum", minimum);
    }

    void HandleHitCoord(bool preview, int priority, float pressure, int seed, const DaubHit& hit,
                        const glm::quat& rotation) override;
    // The region of `map` (front) or `backMap` (back) under the hit.
    void FillRegion(bool preview, int priority, float pressure, int seed, const DaubHit& hit, DaubModel* model,
                    std::shared_ptr<engine::Texture> map, std::shared_ptr<engine::Texture> backMap);

private:
    std::unique_ptr<DaubModifierList> modifiers_;
};

}  // namespace plyfold
