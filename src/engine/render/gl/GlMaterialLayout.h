#pragma once

#include "engine/render/Shader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Material;

// The std140 layout of a shader's material block (every property but textures, plus a scale and
// offset per texture) and the texture slots; the same for every variant of the shader, so one
// buffer per material serves them all. Writes the block's GLSL and packs a material's values.
class GlMaterialLayout {
public:
    struct Member {
        std::string name;  // the property ("<texture>_ST" for a texture's scale and offset)
        ShaderPropertyType type = ShaderPropertyType::Float;
        uint32_t offset = 0;
        int arrayLength = 0;
        bool textureTransform = false;
    };

    explicit GlMaterialLayout(const Shader& shader);

    const std::vector<Member>& members() const { return members_; }
    // Texture properties in declaration order (unit = first texture unit + index).
    const std::vector<const ShaderProperty*>& textures() const { return textures_; }
    uint32_t size() const { return size_; }
    // The uniform block and sampler declarations (with the accessor of each float array).
    const std::string& glsl() const { return glsl_; }

    // The block's bytes for `material`'s values (the shader's defaults where unset).
    void Pack(const Material& material, std::vector<uint8_t>& out) const;

private:
    std::vector<Member> members_;
    std::vector<const ShaderProperty*> textures_;
    uint32_t size_ = 0;
    std::string glsl_;
};

}  // namespace engine
