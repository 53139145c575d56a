/*
 * Declares a paint command whose state is a set of plain public fields. The setters fill most of
 * them on a shared instance, SpawnCopy duplicates them all by assignment, and Apply turns them
 * into shader properties. Because copies are made by assignment, a new field travels with them
 * without further code.
 */
#pragma once

#include "engine/ui/Color.h"
#include "painting/daubwork/DaubBlendMode.h"
#include "painting/daubwork/DaubCommand.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace plyfold {

// A picture (a sticker) projected onto the model along the brush's direction, drawn through the
// model's mesh in its UV layout; points, lines and quads sweep it.
class DaubCommandDecal : public DaubCommand {
public:
    DaubBlendMode Blend = DaubBlendMode::AlphaBlend();
    bool In3D = true;
    // The corners of the swept area, in the space the brush paints in. For a point all four are
    // equal; for a line the second pair equals the first.
    glm::vec3 Position{0.0f};
    glm::vec3 EndPosition{0.0f};
    glm::vec3 Position2{0.0f};
    glm::vec3 EndPosition2{0.0f};
    // 0 for a point, 1 for a line, 2 for a quad; it also picks the material variant.
    int Extrusions = 0;
    // Rotation and size of the decal without its position; Apply passes on the inverse.
    glm::mat4 Matrix{1.0f};
    glm::vec3 Direction{0, 0, 1};
    engine::Color Color{1, 1, 1, 1};
    float Opacity = 1.0f;
    float Hardness = 3.0f;
    float Wrapping = 1.0f;
    std::shared_ptr<engine::Texture> Texture;
    std::shared_ptr<engine::Texture> Shape;
    // One-hot choice of the channel read from Shape; the default is the fourth, alpha.
    glm::vec4 ShapeChannel{0, 0, 0, 1};
    float NormalFront = 1.0f;
    float NormalBack = 0.0f;
    float NormalFade = 0.01f;
    std::shared_ptr<engine::Texture> TileTexture;
    glm::mat4 TileMatrix{1.0f};
    float TileOpacity = 0.0f;
    float TileTransition = 4.0f;
    // No setter touches the mask fields, so on the shared instance they keep their last values
    // until assigned directly.
    glm::mat4 MaskMatrix{1.0f};
    std::shared_ptr<engine::Texture> MaskShape;
    glm::vec4 MaskChannel{1, 0, 0, 0};
    glm::vec2 MaskStretch{1.0f};
    glm::vec3 UVPosition{0.0f};
    float Size = 0.0f;

    static DaubCommandDecal& Instance();

    bool RequireMesh() const override { return true; }
    DaubBlendMode* BlendMode() override { return &Blend; }
    using DaubCommand::Apply;
    // Declaring this overload would hide the base's Apply for textures, which the using
    // declaration above keeps callable on a decal.
    void Apply(engine::Material& material) override;
    void Transform(const glm::mat4& positionMatrix, const glm::mat4& rotationMatrix) override;
    std::unique_ptr<DaubCommand> SpawnCopy() const override;

    void SetLocation(const glm::vec3& position, bool in3D = true);
    void SetLocation(const glm::vec3& position, const glm::vec3& endPosition, bool in3D = true);
    void SetLocation(const glm::vec3& position, const glm::vec3& endPosition, const glm::vec3& position2,
                     const glm::vec3& endPosition2, bool in3D = true);
    void SetShape(const glm::quat& rotation, const glm::vec3& size, float angle);
    void SetMaterial(const DaubBlendMode& blendMode, std::shared_ptr<engine::Texture> texture,
                     std::shared_ptr<engine::Texture> shape, DaubChannel shapeChannel, float hardness, float wrapping,
                     float normalBack, float normalFront, float normalFade, const engine::Color& color, float opacity,
                     std::shared_ptr<engine::Texture> tileTexture, const glm::mat4& tileMatrix, float tileOpacity,
                     float tileTransition);

protected:
    void ReturnToPool(std::unique_ptr<DaubCommand> self) override;
};

}  // namespace plyfold
