/*
 * Walks a shader's properties once and builds two matching descriptions of its material block:
 * GLSL text for the programs and a list of byte offsets for the CPU. Pack then follows that list,
 * asks a material for its values by name and writes them at those offsets. The offsets are
 * computed here by the std140 rules and not queried from GL, so the text and the list must change
 * together. The block name EngineMaterial is the one GlProgram looks up to bind it.
 */
#include "engine/render/gl/GlMaterialLayout.h"

#include "engine/render/Material.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Rounds v up to a multiple of a, which must not be zero: AlignUp(20, 16) is 35 / 16 * 16 = 32.
uint32_t AlignUp(uint32_t v, uint32_t a) { return (v + a - 1) / a * a; }

// Keeps a declared length between 1 and the material's limit; GLSL has no zero-length arrays, so 0
// becomes 1.
int Clamp255(int n) { return std::clamp(n, 1, static_cast<int>(Material::kMaxArrayLength)); }

}  // namespace

GlMaterialLayout::GlMaterialLayout(const Shader& shader) {
    std::string block = "layout(std140) uniform EngineMaterial {\n";
    std::string after;
    uint32_t at = 0;
    // Adds one member to both the list and the GLSL, which keeps their order equal. A float, a
    // colour and a texture land at 0, 16 and 32: the float ends at 4 and the next vec4 is pushed
    // on to 16.
    auto add = [&](const std::string& name, ShaderPropertyType type, int length, bool st, const char* glslType,
                   const std::string& declarator, uint32_t align, uint32_t bytes) {
        at = AlignUp(at, align);
        members_.push_back(Member{name, type, at, length, st});
        at += bytes;
        block += "    " + std::string(glslType) + " " + declarator + ";\n";
    };
    for (const ShaderProperty& p : shader.properties()) {
        switch (p.type) {
            case ShaderPropertyType::Float: add(p.name, p.type, 0, false, "float", p.name, 4, 4); break;
            case ShaderPropertyType::Int: add(p.name, p.type, 0, false, "int", p.name, 4, 4); break;
            case ShaderPropertyType::Color:
            case ShaderPropertyType::Vector: add(p.name, p.type, 0, false, "vec4", p.name, 16, 16); break;
            case ShaderPropertyType::Matrix: add(p.name, p.type, 0, false, "mat4", p.name, 16, 64); break;
            case ShaderPropertyType::Texture:
                add(p.name + "_ST", ShaderPropertyType::Vector, 0, true, "vec4", p.name + "_ST", 16, 16);
                // Points into the shader's property list, so the layout is valid only while that
                // list stays in place.
                textures_.push_back(&p);
                after += "uniform sampler2D " + p.name + ";\n";
                break;
            case ShaderPropertyType::FloatArray: {
                // std140 pads every array element to 16 bytes: four floats share one vector.
                int n = Clamp255(p.arrayLength);
                // Rounds up to whole vectors: 5 floats take (5 + 3) / 4 = 2 vectors, and element 4
                // is found at _Packed[1][0].
                int vecs = (n + 3) / 4;
                add(p.name, p.type, n, false, "vec4", p.name + "_Packed[" + std::to_string(vecs) + "]", 16,
                    16u * static_cast<uint32_t>(vecs));
                after += "float " + p.name + "_At(int i) { i = clamp(i, 0, " + std::to_string(n - 1) + "); return " +
                         p.name + "_Packed[i >> 2][i & 3]; }\n";
                break;
            }
            case ShaderPropertyType::VectorArray: {
                int n = Clamp255(p.arrayLength);
                add(p.name, p.type, n, false, "vec4", p.name + "[" + std::to_string(n) + "]", 16,
                    16u * static_cast<uint32_t>(n));
                break;
            }
        }
    }
    // A block may not be empty; this keeps shaders without properties valid.
    at = AlignUp(at, 4);
    block += "    float engine_MaterialPad;\n};\n";
    at += 4;
    // Without properties the pad alone ends at 4, which gives a block of 16 bytes.
    size_ = AlignUp(at, 16);
    glsl_ = block + after;
}

void GlMaterialLayout::Pack(const Material& material, std::vector<uint8_t>& out) const {
    // Zeroing first makes padding, and array elements the material does not fill, read as 0.
    out.assign(size_, 0);
    auto put = [&](uint32_t offset, const void* data, size_t bytes) {
        if (bytes && data && offset + bytes <= out.size()) std::memcpy(out.data() + offset, data, bytes);
    };
    for (const Member& m : members_) {
        if (m.textureTransform) {
            // Cuts the three characters of "_ST" to get back the name the material knows the
            // texture by.
            std::string tex = m.name.substr(0, m.name.size() - 3);
            glm::vec4 st(material.GetTextureScale(tex), material.GetTextureOffset(tex));
            put(m.offset, &st, sizeof st);
            continue;
        }
        switch (m.type) {
            case ShaderPropertyType::Float: {
                float v = material.GetFloat(m.name);
                put(m.offset, &v, 4);
                break;
            }
            case ShaderPropertyType::Int: {
                int32_t v = material.GetInt(m.name);
                put(m.offset, &v, 4);
                break;
            }
            case ShaderPropertyType::Color: {
                Color c = material.GetColor(m.name);
                glm::vec4 v(c.r, c.g, c.b, c.a);
                put(m.offset, &v, sizeof v);
                break;
            }
            case ShaderPropertyType::Vector: {
                glm::vec4 v = material.GetVector(m.name);
                put(m.offset, &v, sizeof v);
                break;
            }
            case ShaderPropertyType::Matrix: {
                glm::mat4 v = material.GetMatrix(m.name);
                put(m.offset, &v, sizeof v);
                break;
            }
            case ShaderPropertyType::FloatArray: {
                auto values = material.GetFloatArray(m.name);
                // Copies the shorter of the two lengths: 3 values for an array of 5 write 12 bytes
                // and leave the last two elements 0. The floats lie back to back, as the _At
                // accessor expects.
                size_t n = std::min(values.size(), static_cast<size_t>(m.arrayLength));
                put(m.offset, values.data(), n * 4);
                break;
            }
            case ShaderPropertyType::VectorArray: {
                auto values = material.GetVectorArray(m.name);
                size_t n = std::min(values.size(), static_cast<size_t>(m.arrayLength));
                put(m.offset, values.data(), n * 16);
                break;
            }
            case ShaderPropertyType::Texture: break;
        }
    }
}

}  // namespace engine
