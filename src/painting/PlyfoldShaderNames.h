#pragma once

#include "engine/model/ModelMaterials.h"

namespace plyfold {

// The shaders the game recognises materials by.
struct PlyfoldShaderNames {
    // The solid paper shader: a material is a paper material when its shader's name equals this.
    static constexpr const char* Solid = engine::ModelMaterials::kPaperShader;
};

}  // namespace plyfold
