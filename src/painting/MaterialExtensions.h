#pragma once

#include "engine/render/Shader.h"
#include "painting/MaterialRenderingMode.h"
#include "painting/MaterialSurfaceType.h"

#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace plyfold {

// Switches of the paper and lit materials: surface, blending modes, keywords and culling.
class MaterialExtensions {
public:
    // Transparent: alpha blending, queue 3000, no shadow casting; opaque: no blending, queue 2000,
    // shadow casting, then the alpha clipping the material holds. Depth writes follow only with
    // `modifyZWrite`.
    static void SetMaterialSurfaceType(engine::Material& material, MaterialSurfaceType surfaceType, bool modifyZWrite);
    static void SetAlphaClipping(engine::Material& mat, bool enableAlphaClipping);
    static void SetMaterialRenderingMode(engine::Material& material, MaterialRenderingMode renderingMode);
    static MaterialRenderingMode GetMaterialRenderingMode(const engine::Material& material);
    // Enables each non-empty keyword; none given does nothing.
    static void EnableKeywords(engine::Material& mat, const std::vector<std::string>* keywords);
    static void SetKeywordEnabled(engine::Material& mat, const std::string& keyword, bool enable);
    static void SetCullMode(engine::Material& mat, engine::CullMode cullMode);
};

}  // namespace plyfold
