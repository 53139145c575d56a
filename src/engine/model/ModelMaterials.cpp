/*
 * Builds a Material from a model's material description: name, colour, texture and culling are set
 * for all, then the alpha mode picks a matching group of shader values, keywords, render queue and
 * tag.
 */
#include "engine/model/ModelMaterials.h"

#include "engine/assets/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

std::shared_ptr<Shader> ModelMaterials::PaperShader() { return Shader::Find(kPaperShader); }

std::shared_ptr<Material> ModelMaterials::Create(const Description& d, const std::shared_ptr<Shader>& shader) {
    auto m = std::make_shared<Material>(shader, d.name.empty() ? std::string("Paper") : d.name);
    m->set_color(d.baseColor);
    if (d.baseColorTexture) m->set_mainTexture(d.baseColorTexture);
    m->SetFloat("_Cull", d.doubleSided ? 0.0f : 2.0f);
    // Each case relies on starting from a new material: Opaque sets only its tag and resets
    // nothing that Mask or Blend would change.
    switch (d.alphaMode) {
        case AlphaMode::Opaque:
            m->SetOverrideTag("RenderType", "Opaque");
            break;
        case AlphaMode::Mask:
            m->EnableKeyword("_ALPHATEST_ON");
            m->SetFloat("_AlphaClip", 1.0f);
            m->SetFloat("_Cutoff", d.alphaCutoff);
            m->set_renderQueue(RenderQueue::AlphaTest);
            m->SetOverrideTag("RenderType", "TransparentCutout");
            break;
        case AlphaMode::Blend:
            m->SetFloat("_Surface", 1.0f);
            // With these factors, a source alpha of 0.25 mixes a quarter of the new colour with
            // three quarters of what is already drawn.
            m->SetFloat("_SrcBlend", 5.0f);   // source alpha
            m->SetFloat("_DstBlend", 10.0f);  // one minus source alpha
            m->SetFloat("_ZWrite", 0.0f);
            m->EnableKeyword("_ALPHABLEND_ON");
            m->set_renderQueue(RenderQueue::Transparent);
            m->SetShaderPassEnabled("SHADOWCASTER", false);
            m->SetOverrideTag("RenderType", "Transparent");
            break;
    }
    return m;
}

}  // namespace engine
