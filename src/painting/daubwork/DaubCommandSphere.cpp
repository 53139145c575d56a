/*
 * Turns a brush placement and look into the values of the sphere paint shader. SetLocation comes
 * first, because SetShape reads the In3D it stores and SetMaterial picks the shader variant from
 * its Extrusions. The callers share one instance, so SpawnCopy takes a snapshot of it, reusing an
 * idle object from a static pool if there is one, and ReturnToPool puts that object back.
 * Transform moves the stored placement, and Apply writes the whole state into a material.
 */
#include "painting/daubwork/DaubCommandSphere.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "painting/daubwork/DaubHelper.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace plyfold {
namespace {

// Idle copies wait here between ReturnToPool and the next SpawnCopy, the last one in being the
// first one out.
std::vector<std::unique_ptr<DaubCommand>>& Pool() {
    static std::vector<std::unique_ptr<DaubCommand>> pool;
    return pool;
}

// Point, line and quad variants of the sphere shader.
engine::Material* VariantMaterial(int extrusions) {
    // Each variant is built on first use and held for the rest of the program, so the raw pointer
    // handed out stays valid.
    static std::shared_ptr<engine::Material> materials[3];
    // Clamped to the array: -1 gives the point variant and 5 the quad variant.
    int i = extrusions < 0 ? 0 : (extrusions > 2 ? 2 : extrusions);
    if (!materials[i]) {
        auto shader = engine::Shader::Find("Daub/Sphere");
        materials[i] = std::make_shared<engine::Material>(shader ? shader : engine::Shader::ErrorShader(), "DaubSphere");
        if (i == 1) materials[i]->EnableKeyword("DAUB_LINE");
        if (i == 2) materials[i]->EnableKeyword("DAUB_QUAD");
    }
    return materials[i].get();
}

}  // namespace

// State carries over from one use to the next. None of the setters touch the mask fields or
// UVPosition, so those keep their last values until a caller assigns them.
DaubCommandSphere& DaubCommandSphere::Instance() {
    static DaubCommandSphere instance;
    return instance;
}

void DaubCommandSphere::SetLocation(const glm::vec3& position, bool in3D) {
    In3D = in3D;
    Extrusions = 0;
    // All four corners collapse onto the point, so Apply and Transform can treat them alike
    // without asking for Extrusions.
    Position = EndPosition = Position2 = EndPosition2 = position;
}

void DaubCommandSphere::SetLocation(const glm::vec3& position, const glm::vec3& endPosition, bool in3D) {
    In3D = in3D;
    Extrusions = 1;
    Position = position;
    EndPosition = endPosition;
    // The second pair repeats the line's ends, so no corner is left over from an earlier quad.
    Position2 = position;
    EndPosition2 = endPosition;
}

void DaubCommandSphere::SetLocation(const glm::vec3& position, const glm::vec3& endPosition,
                                    const glm::vec3& position2, bool in3D) {
    // A triangle is a quad whose last corner repeats the third.
    SetLocation(position, endPosition, position2, position2, in3D);
}

void DaubCommandSphere::SetLocation(const glm::vec3& position, const glm::vec3& endPosition,
                                    const glm::vec3& position2, const glm::vec3& endPosition2, bool in3D) {
    In3D = in3D;
    Extrusions = 2;
    Position = position;
    EndPosition = endPosition;
    Position2 = position2;
    EndPosition2 = endPosition2;
}

void DaubCommandSphere::SetShape(const glm::quat& rotation, const glm::vec3& size, float angle) {
    glm::quat roll = glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1));
    // With In3D off the hit rotation stays out of Matrix and just the roll turns the brush, while
    // Direction below follows the hit rotation in both cases.
    glm::quat r = In3D ? rotation * roll : roll;
    // The size scales first, then the rotation turns the result. No component of size may be zero,
    // because Apply inverts this matrix.
    Matrix = glm::mat4_cast(r) * glm::scale(glm::mat4(1.0f), size);
    Direction = rotation * glm::vec3(0, 0, 1);
    Size = size.x;
}

void DaubCommandSphere::SetMaterial(const DaubBlendMode& blendMode, float hardness, const engine::Color& color,
                                    float opacity, std::shared_ptr<engine::Texture> tileTexture,
                                    const glm::mat4& tileMatrix, float tileOpacity, float tileTransition) {
    Blend = blendMode;
    Hardness = hardness;
    Color = color;
    Opacity = opacity;
    TileTexture = std::move(tileTexture);
    TileMatrix = tileMatrix;
    TileOpacity = tileOpacity;
    TileTransition = tileTransition;
    // The variant is fixed at this moment; a later SetLocation with another number of corners
    // needs a new SetMaterial call.
    Material = VariantMaterial(Extrusions);
    Pass = 0;
}

void DaubCommandSphere::Apply(engine::Material& material) {
    DaubCommand::Apply(material);
    Blend.Apply(material);
    material.SetFloat("_In3D", In3D ? 1.0f : 0.0f);
    // The shader measures in the brush's own space, where the brush is a unit sphere.
    glm::mat4 inverse = glm::inverse(Matrix);
    // With a size of 2 on each axis and no rotation, a corner at x = 4 arrives here as x = 2, that
    // is, two brush radii from the origin.
    material.SetVector("_Position", inverse * glm::vec4(Position, 1.0f));
    material.SetVector("_EndPosition", inverse * glm::vec4(EndPosition, 1.0f));
    material.SetVector("_Position2", inverse * glm::vec4(Position2, 1.0f));
    material.SetVector("_EndPosition2", inverse * glm::vec4(EndPosition2, 1.0f));
    material.SetMatrix("_Matrix", inverse);
    // The engine draws in gamma space, where the conversion to linear is the identity.
    material.SetColor("_Color", Color);
    material.SetFloat("_Opacity", Opacity);
    material.SetFloat("_Hardness", Hardness);
    material.SetTexture("_TileTexture", DaubHelper::OrWhite(TileTexture));
    material.SetMatrix("_TileMatrix", TileMatrix);
    // Without a tile texture the opacity is forced to 0, so the white picture bound above has no
    // weight of its own.
    material.SetFloat("_TileOpacity", TileTexture ? TileOpacity : 0.0f);
    material.SetFloat("_TileTransition", TileTransition);
    material.SetMatrix("_MaskMatrix", MaskMatrix);
    material.SetTexture("_MaskTexture", DaubHelper::OrWhite(MaskShape));
    material.SetVector("_MaskChannel", MaskChannel);
    material.SetVector("_MaskStretch", glm::vec4(MaskStretch, 0.0f, 0.0f));
    material.SetVector("_Direction", glm::vec4(Direction, 0.0f));
    material.SetVector("_UVPosition", glm::vec4(UVPosition, 0.0f));
    material.SetFloat("_Size", Size);
}

void DaubCommandSphere::Transform(const glm::mat4& positionMatrix, const glm::mat4& rotationMatrix) {
    Position = glm::vec3(positionMatrix * glm::vec4(Position, 1.0f));
    EndPosition = glm::vec3(positionMatrix * glm::vec4(EndPosition, 1.0f));
    Position2 = glm::vec3(positionMatrix * glm::vec4(Position2, 1.0f));
    EndPosition2 = glm::vec3(positionMatrix * glm::vec4(EndPosition2, 1.0f));
    // Multiplying from the left applies the new rotation after the size and turn already in
    // Matrix.
    Matrix = rotationMatrix * Matrix;
}

std::unique_ptr<DaubCommand> DaubCommandSphere::SpawnCopy() const {
    auto& pool = Pool();
    std::unique_ptr<DaubCommand> copy;
    if (pool.empty()) {
        copy.reset(new DaubCommandSphere());
    } else {
        copy = std::move(pool.back());
        pool.pop_back();
    }
    // The static cast relies on the pool holding objects of this class alone. The assignment after
    // it overwrites every field, so nothing of the object's previous use survives.
    auto* s = static_cast<DaubCommandSphere*>(copy.get());
    *s = *this;
    return copy;
}

void DaubCommandSphere::ReturnToPool(std::unique_ptr<DaubCommand> self) {
    auto* s = static_cast<DaubCommandSphere*>(self.get());
    // An idle copy would otherwise keep these textures alive until its next use. The remaining
    // fields hold no textures and may stay stale.
    s->TileTexture.reset();
    s->MaskShape.reset();
    s->Blend.Texture.reset();
    Pool().push_back(std::move(self));
}

}  // namespace plyfold
