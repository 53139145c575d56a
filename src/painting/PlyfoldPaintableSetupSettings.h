#pragma once

#include "engine/render/Texture.h"
#include "painting/PlyfoldShaderNames.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plyfold {

// One paint texture a paintable setup creates.
struct PlyfoldPaintableSetupSettings {
    // Material slot index.
    int32_t index = 0;
    // The shader the material must use; empty keeps the material's own.
    std::string shaderName = PlyfoldShaderNames::Solid;
    std::string shaderKeyword;
    // The material's texture property, and the last part of the paint file's name.
    std::string textureName = "_PaintableTex";
    int32_t group = 0;
    bool isFrontFace = true;
    // The start picture of the new paint texture; none starts from the tint alone.
    std::function<std::shared_ptr<engine::Texture>()> defaultTextureGetter;
};

}  // namespace plyfold
