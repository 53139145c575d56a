/*
 * Switches a material between opaque, clipped and blended drawing by writing its shader
 * properties, keywords, queue, passes and tags together. There are two separate routes:
 * SetMaterialSurfaceType with SetAlphaClipping works through the surface and clip properties,
 * while SetMaterialRenderingMode copies a row of a fixed table that GetMaterialRenderingMode later
 * recognises from the queue and source blend. No state is kept here; it all lives in the material
 * passed in, so where both routes write the same value the later call wins.
 */
#include "painting/MaterialExtensions.h"

#include "engine/render/Material.h"

namespace plyfold {

namespace {
constexpr const char* kAlphaTest = "_ALPHATEST_ON";
constexpr const char* kShadowCaster = "SHADOWCASTER";
}  // namespace

void MaterialExtensions::SetMaterialSurfaceType(engine::Material& material, MaterialSurfaceType surfaceType,
                                                bool modifyZWrite) {
    if (surfaceType == MaterialSurfaceType::Transparent) {
        material.SetFloat("_Surface", 1.0f);
        material.SetFloat("_SrcBlend", static_cast<float>(engine::BlendFactor::SrcAlpha));
        material.SetFloat("_DstBlend", static_cast<float>(engine::BlendFactor::OneMinusSrcAlpha));
        if (modifyZWrite) material.SetFloat("_ZWrite", 0.0f);
        // The keyword goes off but _AlphaClip keeps its value, so a clipped material gets its
        // clipping back when it returns to opaque.
        material.DisableKeyword(kAlphaTest);
        material.set_renderQueue(engine::RenderQueue::Transparent);
        material.SetShaderPassEnabled(kShadowCaster, false);
        material.SetOverrideTag("RenderType", "Transparent");
        return;
    }
    material.SetFloat("_Surface", 0.0f);
    material.SetFloat("_SrcBlend", static_cast<float>(engine::BlendFactor::One));
    material.SetFloat("_DstBlend", static_cast<float>(engine::BlendFactor::Zero));
    if (modifyZWrite) material.SetFloat("_ZWrite", 1.0f);
    material.set_renderQueue(engine::RenderQueue::Geometry);
    material.SetShaderPassEnabled(kShadowCaster, true);
    material.SetOverrideTag("RenderType", "Opaque");
    // Last, so a clipped material ends in the cut-out queue.
    if (material.HasProperty("_AlphaClip")) SetAlphaClipping(material, material.GetFloat("_AlphaClip") == 1.0f);
}

// Leaves the blend factors and _Surface alone but sets the queue and tag, so calling it on a
// transparent surface moves it out of the transparent queue while it still blends.
void MaterialExtensions::SetAlphaClipping(engine::Material& mat, bool enableAlphaClipping) {
    if (enableAlphaClipping) {
        mat.EnableKeyword(kAlphaTest);
        mat.SetFloat("_AlphaClip", 1.0f);
        mat.set_renderQueue(engine::RenderQueue::AlphaTest);
        mat.SetOverrideTag("RenderType", "TransparentCutout");
    } else {
        mat.DisableKeyword(kAlphaTest);
        mat.SetFloat("_AlphaClip", 0.0f);
        mat.set_renderQueue(engine::RenderQueue::Geometry);
        mat.SetOverrideTag("RenderType", "Opaque");
    }
}

void MaterialExtensions::SetMaterialRenderingMode(engine::Material& material, MaterialRenderingMode renderingMode) {
    struct Row {
        float src, dst, zwrite;
        bool alphaTest, alphaBlend, premultiply;
        int queue;
    };
    // Rows stand in the numeric order of MaterialRenderingMode, so a new mode needs its row at the
    // matching index.
    static constexpr Row kRows[] = {
        {1, 0, 1, false, false, false, -1},
        {1, 0, 1, true, false, false, engine::RenderQueue::AlphaTest},
        {5, 10, 1, false, true, false, engine::RenderQueue::Transparent},
        {1, 10, 0, false, false, true, engine::RenderQueue::Transparent},
    };
    // Fade has the value 2 and picks the third row: source blend 5, destination 10, depth writes
    // on, _ALPHABLEND_ON set. The mode must be one of the four enumerators, since it indexes the
    // table directly.
    const Row& row = kRows[static_cast<int>(renderingMode)];
    material.SetFloat("_SrcBlend", row.src);
    material.SetFloat("_DstBlend", row.dst);
    material.SetFloat("_ZWrite", row.zwrite);
    SetKeywordEnabled(material, kAlphaTest, row.alphaTest);
    SetKeywordEnabled(material, "_ALPHABLEND_ON", row.alphaBlend);
    SetKeywordEnabled(material, "_ALPHAPREMULTIPLY_ON", row.premultiply);
    material.set_renderQueue(row.queue);
}

MaterialRenderingMode MaterialExtensions::GetMaterialRenderingMode(const engine::Material& material) {
    switch (material.rawRenderQueue()) {
        // Matches the -1 in the Opaque row; the Geometry queue that SetMaterialSurfaceType sets
        // reaches the default case and reads as opaque too.
        case -1:
            return MaterialRenderingMode::Opaque;
        case engine::RenderQueue::AlphaTest:
            return MaterialRenderingMode::Cutout;
        case engine::RenderQueue::Transparent: {
            // Fade and Transparent share a queue, so the source blend tells them apart: 5 in the
            // Fade row, 1 in the Transparent row.
            const float src = material.GetFloat("_SrcBlend");
            if (src == 5.0f) return MaterialRenderingMode::Fade;
            if (src == 1.0f) return MaterialRenderingMode::Transparent;
            return MaterialRenderingMode::Opaque;
        }
        default:
            return MaterialRenderingMode::Opaque;
    }
}

void MaterialExtensions::EnableKeywords(engine::Material& mat, const std::vector<std::string>* keywords) {
    if (!keywords) return;
    for (const std::string& keyword : *keywords)
        if (!keyword.empty()) mat.EnableKeyword(keyword);
}

void MaterialExtensions::SetKeywordEnabled(engine::Material& mat, const std::string& keyword, bool enable) {
    if (enable)
        mat.EnableKeyword(keyword);
    else
        mat.DisableKeyword(keyword);
}

void MaterialExtensions::SetCullMode(engine::Material& mat, engine::CullMode cullMode) {
    mat.SetFloat("_Cull", static_cast<float>(cullMode));
}

}  // namespace plyfold
