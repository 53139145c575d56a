#pragma once

#include "engine/ui/Color.h"
#include "painting/daubwork/DaubBlendMode.h"
#include "painting/daubwork/DaubCommand.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace plyfold {

// Paint inside a sphere (a point), a capsule (a line) or a slab around a quad, drawn through the
// model's mesh in its UV layout.
class DaubCommandSphere : public DaubCommand {
public:
    DaubBlendMode Blend = DaubBlendMode::AlphaBlend();
    bool In3D = true;
    glm::vec3 Position{0.0f};
    glm::vec3 EndPosition{0.0f};
    glm::vec3 Position2{0.0f};
    glm::vec3 EndPosition2{0.0f};
    // 0 point, 1 line, 2 quad.
    int Extrusions = 0;
    glm::mat4 Matrix{1.0f};
    engine::Color Color{1, 1, 1, 1};
    float Opacity = 1.0f;
    float Hardness = 1.0f;
    std::shared_ptr<engine::Texture> TileTexture;
    glm::mat4 TileMatrix{1.0f};
    float TileOpacity = 0.0f;
    float TileTransition = 4.0f;
    glm::mat4 MaskMatrix{1.0f};
    std::shared_ptr<engine::Texture> MaskShape;
    glm::vec4 MaskChannel{1, 0, 0, 0};
    glm::vec2 MaskStretch{1.0f};
    glm::vec3 Direction{0, 0, 1};
    glm::vec3 UVPosition{0.0f};
    float Size = 0.0f;

    // The one command the sphere brushes configure.
    static DaubCommandSphere& Instance();

    bool RequireMesh() const override { return true; }
    DaubBlendMode* BlendMode() override { return &Blend; }
    using DaubCommand::Apply;
    void Apply(engine::Material& material) override;
    void Transform(const glm::mat4& positionMatrix, const glm::mat4& rotationMatrix) override;
    std::unique_ptr<DaubCommand> SpawnCopy() const override;

    void SetLocation(const glm::vec3& position, bool in3D = true);
    void SetLocation(const glm::vec3& position, const glm::vec3& endPosition, bool in3D = true);
    void SetLocation(const glm::vec3& position, const glm::vec3& endPosition, const glm::vec3& position2,
                     bool in3D = true);
    void SetLocation(const glm::vec3& position, const glm::vec3& endPosition, const glm::vec3& position2,
                     const glm::vec3& endPosition2, bool in3D = true);
    // Matrix from the hit rotation, size and a roll of `angle` degrees about z (the roll first).
    void SetShape(const glm::quat& rotation, const glm::vec3& size, float angle);
    void SetMaterial(const DaubBlendMode& blendMode, float hardness, const engine::Color& color, float opacity,
                     std::shared_ptr<engine::Texture> tileTexture, const glm::mat4& tileMatrix, float tileOpacity,
                     float tileTransition);

protected:
    void ReturnToPool(std::unique_ptr<DaubCommand> self) override;
};

}  // namespace plyfold
