#pragma once

#include "engine/render/ShaderVariantKey.h"

#include <string>

namespace engine {

class GlMaterialLayout;
class Shader;

// Vertex attribute locations every program and every mesh's vertex array agree on.
namespace GlAttribute {
constexpr unsigned Position = 0, Normal = 1, Tangent = 2, Color = 3, Uv0 = 4, BoneIndex = 8, BoneWeight = 9,
                   InstanceModel = 10, InstanceColor = 14;
}
// Texture units: the shadow map and the skinning palette first, the material's textures after.
namespace GlTextureUnit {
constexpr int ShadowMap = 0, SkinPalette = 1, FirstMaterial = 2;
}
// Uniform block bindings.
namespace GlBlockBinding {
constexpr unsigned Frame = 0, Material = 1;
}

// The GLSL ES 3.00 text of one variant of a shader pass: the engine's prelude (attributes, the
// frame and material blocks, the helpers EngineObjectPosition, EngineWorldToClip, EngineLambert,
// ...), the variant's keyword defines, the shader's common block and the stage. Each stage marks
// with #line where the shader file's text starts, so compile messages name the file's lines.
class GlShaderSource {
public:
    static std::string Vertex(const Shader& shader, const GlMaterialLayout& layout, const ShaderVariantKey& key);
    static std::string Fragment(const Shader& shader, const GlMaterialLayout& layout, const ShaderVariantKey& key);
};

}  // namespace engine
