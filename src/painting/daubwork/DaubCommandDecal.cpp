/*
 * Configures, copies and draws decal commands. A brush sets up the shared instance with
 * SetLocation, then SetShape and SetMaterial, since both of these read what SetLocation stored.
 * SpawnCopy then takes a snapshot into a pooled object, and Apply writes that snapshot into the
 * shared material just before drawing. Once spent, the copy returns to the pool without its
 * textures.
 */
#include "painting/daubwork/DaubCommandDecal.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "painting/daubwork/DaubHelper.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace plyfold {
namespace {

// Holds idle decals only, which is what makes the static casts in SpawnCopy and ReturnToPool
// valid. It grows to the largest number of decals idle at once and is not trimmed.
std::vector<std::unique_ptr<DaubCommand>>& Pool() {
    static std::vector<std::unique_ptr<DaubCommand>> pool;
    return pool;
}

// One material for each way of sweeping, made on first use and kept until the program ends. The
// keyword is set once at creation, so drawing a point after a line needs no keyword switching.
engine::Material* VariantMaterial(int extrusions) {
    static std::shared_ptr<engine::Material> materials[3];
    // Clamps to the three variants: -1 gives 0 and 5 gives 2.
    int i = extrusions < 0 ? 0 : (extrusions > 2 ? 2 : extrusions);
    if (!materials[i]) {
        auto shader = engine::Shader::Find("Daub/Decal");
        materials[i] = std::make_shared<engine::Material>(shader ? shader : engine::Shader::ErrorShader(), "DaubDecal");
        if (i == 1) materials[i]->EnableKeyword("DAUB_LINE");
        if (i == 2) materials[i]->EnableKeyword("DAUB_QUAD");
    }
    return materials[i].get();
}

}  // namespace

DaubCommandDecal& DaubCommandDecal::Instance() {
    static DaubCommandDecal instance;
    return instance;
}

// A point: all four corners coincide, so no corner keeps a value from an earlier line or quad.
void DaubCommandDecal::SetLocation(const glm::vec3& position, bool in3D) {
    In3D = in3D;
    Extrusions = 0;
    Position = EndPosition = Position2 = EndPosition2 = position;
}

// A line: the second edge repeats the first.
void DaubCommandDecal::SetLocation(const glm::vec3& position, const glm::vec3& endPosition, bool in3D) {
    In3D = in3D;
    Extrusions = 1;
    Position = Position2 = position;
    EndPosition = EndPosition2 = endPosition;
}

// A quad spanned by two edges, each running from a position to its end position.
void DaubCommandDecal::SetLocation(const glm::vec3& position, const glm::vec3& endPosition,
                                   const glm::vec3& position2, const glm::vec3& endPosition2, bool in3D) {
    In3D = in3D;
    Extrusions = 2;
    Position = position;
    EndPosition = endPosition;
    Position2 = position2;
    EndPosition2 = endPosition2;
}

void DaubCommandDecal::SetShape(const glm::quat& rotation, const glm::vec3& size, float angle) {
    glm::quat roll = glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1));
    // The roll is applied before the brush rotation, so the picture turns about its own z axis. In
    // 2D the rotation is left out of the matrix, and only the roll counts.
    glm::quat r = In3D ? rotation * roll : roll;
    // Scales first, then rotates, with no translation. With size (2, 1, 1), an angle of 90 and no
    // other rotation, the x axis (1, 0, 0) becomes (0, 2, 0).
    Matrix = glm::mat4_cast(r) * glm::scale(glm::mat4(1.0f), size);
    Direction = rotation * glm::vec3(0, 0, 1);
    Size = size.x;
}

void DaubCommandDecal::SetMaterial(const DaubBlendMode& blendMode, std::shared_ptr<engine::Texture> texture,
                                   std::shared_ptr<engine::Texture> shape, DaubChannel shapeChannel, float hardness,
                                   float wrapping, float normalBack, float normalFront, float normalFade,
                                   const engine::Color& color, float opacity,
                                   std::shared_ptr<engine::Texture> tileTexture, const glm::mat4& tileMatrix,
                                   float tileOpacity, float tileTransition) {
    // The whole blend mode is copied, so later changes to the caller's object do not reach this
    // command.
    Blend = blendMode;
    Texture = std::move(texture);
    Shape = std::move(shape);
    ShapeChannel = glm::vec4(0.0f);
    ShapeChannel[static_cast<int>(shapeChannel)] = 1.0f;
    Hardness = hardness;
    Wrapping = wrapping;
    NormalBack = normalBack;
    NormalFront = normalFront;
    NormalFade = normalFade;
    Color = color;
    Opacity = opacity;
    TileTexture = std::move(tileTexture);
    TileMatrix = tileMatrix;
    TileOpacity = tileOpacity;
    TileTransition = tileTransition;
    // Chosen by the current Extrusions. If a later SetLocation changes the number of swept points,
    // this must be called again, or the keyword will not fit the corners.
    Material = VariantMaterial(Extrusions);
    Pass = 0;
}

void DaubCommandDecal::Apply(engine::Material& material) {
    DaubCommand::Apply(material);
    Blend.Apply(material);
    material.SetFloat("_In3D", In3D ? 1.0f : 0.0f);
    // Brings the corners into the decal's own rotated and scaled frame, where the picture has unit
    // size. With a pure scale of 2, a corner at (4, 0, 0) becomes (2, 0, 0). The matrix must be
    // invertible, so no component of the size may be zero.
    glm::mat4 inverse = glm::inverse(Matrix);
    material.SetVector("_Position", inverse * glm::vec4(Position, 1.0f));
    material.SetVector("_EndPosition", inverse * glm::vec4(EndPosition, 1.0f));
    material.SetVector("_Position2", inverse * glm::vec4(Position2, 1.0f));
    material.SetVector("_EndPosition2", inverse * glm::vec4(EndPosition2, 1.0f));
    material.SetMatrix("_Matrix", inverse);
    material.SetVector("_Direction", glm::vec4(Direction, 0.0f));
    material.SetColor("_Color", Color);
    material.SetFloat("_Opacity", Opacity);
    material.SetFloat("_Hardness", Hardness);
    material.SetFloat("_Wrapping", Wrapping);
    material.SetTexture("_Texture", DaubHelper::OrWhite(Texture));
    material.SetTexture("_Shape", DaubHelper::OrWhite(Shape));
    material.SetVector("_ShapeChannel", ShapeChannel);
    // Packed as front, back, fade, whereas SetMaterial takes back before front.
    material.SetVector("_Normal", glm::vec4(NormalFront, NormalBack, NormalFade, 0.0f));
    material.SetTexture("_TileTexture", DaubHelper::OrWhite(TileTexture));
    material.SetMatrix("_TileMatrix", TileMatrix);
    material.SetFloat("_TileOpacity", TileTexture ? TileOpacity : 0.0f);
    material.SetFloat("_TileTransition", TileTransition);
    material.SetMatrix("_MaskMatrix", MaskMatrix);
    material.SetTexture("_MaskTexture", DaubHelper::OrWhite(MaskShape));
    material.SetVector("_MaskChannel", MaskChannel);
    material.SetVector("_MaskStretch", glm::vec4(MaskStretch, 0.0f, 0.0f));
    material.SetFloat("_Size", Size);
}

// The corners are points, so w = 1 lets the matrix move them as well as turn them. The shape
// matrix gets the separate rotation matrix, which is applied after its own rotation and scale.
void DaubCommandDecal::Transform(const glm::mat4& positionMatrix, const glm::mat4& rotationMatrix) {
    Position = glm::vec3(positionMatrix * glm::vec4(Position, 1.0f));
    EndPosition = glm::vec3(positionMatrix * glm::vec4(EndPosition, 1.0f));
    Position2 = glm::vec3(positionMatrix * glm::vec4(Position2, 1.0f));
    EndPosition2 = glm::vec3(positionMatrix * glm::vec4(EndPosition2, 1.0f));
    Matrix = rotationMatrix * Matrix;
}

std::unique_ptr<DaubCommand> DaubCommandDecal::SpawnCopy() const {
    auto& pool = Pool();
    std::unique_ptr<DaubCommand> copy;
    if (pool.empty()) {
        copy.reset(new DaubCommandDecal());
    } else {
        // A reused object still holds old values. The full assignment below overwrites every
        // field, base fields included, so none has to be cleared here.
        copy = std::move(pool.back());
        pool.pop_back();
    }
    *static_cast<DaubCommandDecal*>(copy.get()) = *this;
    return copy;
}

void DaubCommandDecal::ReturnToPool(std::unique_ptr<DaubCommand> self) {
    auto* d = static_cast<DaubCommandDecal*>(self.get());
    // Releases the shared textures, so that waiting in the pool does not keep them in memory. A
    // texture field added to the class needs its own reset here.
    d->Texture.reset();
    d->Shape.reset();
    d->TileTexture.reset();
    d->MaskShape.reset();
    d->Blend.Texture.reset();
    Pool().push_back(std::move(self));
}

}  // namespace plyfold
