/*
 * Reduces a draw command and a keyword mask to the key that selects a shader program.
 */
#include "engine/render/ShaderVariantKey.h"

#include "engine/render/DrawCommand.h"
#include "engine/render/Shader.h"

namespace engine {

ShaderVariantKey ShaderVariantKey::Of(const Shader& shader, const Material& material, const DrawCommand& command) {
    return Of(shader.KeywordMask(material), command);
}

ShaderVariantKey ShaderVariantKey::Of(uint64_t keywordMask, const DrawCommand& command) {
    ShaderVariantKey key;
    key.keywords = keywordMask;
    key.pass = static_cast<uint16_t>(command.pass);
    // Row 0 is a valid skin row, so only negative values mean unskinned. With skinRow 3, no
    // instances and UV channel 1, flags become 1 | 4 = 5.
    if (command.skinRow >= 0) key.flags |= Skinning;
    if (command.instanceCount > 0) key.flags |= Instancing;
    if (command.uvSpaceChannel >= 0) {
        key.flags |= UvSpace;
        key.uvChannel = static_cast<uint8_t>(command.uvSpaceChannel);
    }
    return key;
}

}  // namespace engine
