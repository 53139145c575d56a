#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

// Colours the graphic on its object with a two-colour gradient across its rectangle (top to
// bottom, or left to right), multiplied with (or replacing) its vertex colours. `offset` moves
// the blend's middle (-1..1).
class GradientEffect : public Component, public MeshModifier {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    enum class Blend { Multiply = 0, Override = 1 };

    Color from{1, 1, 1, 1};  // top, or left
    Color to{0, 0, 0, 1};    // bottom, or right
    Direction direction = Direction::Vertical;
    Blend blend = Blend::Multiply;
    float offset = 0.0f;

    // Makes the graphic draw again with the settings now.
    void SetDirty();
    void ModifyMesh(const Graphic& graphic, UiMesh& mesh) override;

    template <class V>
    void Fields(V& v) {
        v.Field("from", from);
        v.Field("to", to);
        v.Field("direction", direction);
        v.Field("blend", blend);
        v.Field("offset", offset);
    }

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::GradientEffect::Direction, Vertical, Horizontal)
ENGINE_DESCRIBE_ENUM(engine::GradientEffect::Blend, Multiply, Override)
