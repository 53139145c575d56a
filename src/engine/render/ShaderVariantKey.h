#pragma once

#include <compare>
#include <cstdint>

namespace engine {

class Material;
class Shader;
struct DrawCommand;

// Which program of a shader a draw needs: the pass, the material's keywords among those the
// shader declares, and the engine's own switches (skinning, instancing, drawing in UV space).
struct ShaderVariantKey {
    enum Flags : uint8_t { Skinning = 1, Instancing = 2, UvSpace = 4 };

    uint64_t keywords = 0;
    uint16_t pass = 0;
    uint8_t flags = 0;
    uint8_t uvChannel = 0;

    static ShaderVariantKey Of(const Shader& shader, const Material& material, const DrawCommand& command);
    // The same from the material's keyword mask over the shader (Shader::KeywordMask).
    static ShaderVariantKey Of(uint64_t keywordMask, const DrawCommand& command);
    friend auto operator<=>(const ShaderVariantKey&, const ShaderVariantKey&) = default;
};

}  // namespace engine
