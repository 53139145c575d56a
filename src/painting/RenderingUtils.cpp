/*
 * Turns a render texture into PNG bytes and starts fades on single renderers. FadePlyfoldShader
 * goes through Fade, which reuses or adds one FadeMaterial on the renderer's object, so successive
 * fades of an object share that component and its settings.
 */
#include "painting/RenderingUtils.h"

#include "engine/render/ActiveRenderTextureScope.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEncoding.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldShaderIDs.h"

#include <map>
#include <memory>

namespace plyfold {

std::vector<uint8_t> RenderingUtils::EncodeToPNG(engine::RenderTexture& rt) {
    std::vector<uint8_t> rgba;
    {
        // The inner block ends this scope right after the read, so the encoding runs with the
        // earlier render target active again.
        engine::ActiveRenderTextureScope active(&rt);
        rgba = engine::Graphics::ReadPixels(&rt);
    }
    return engine::ImageEncoding::EncodeToPNG(rt.width(), rt.height(), rgba);
}

FadeMaterial* RenderingUtils::Fade(engine::Renderer* renderer, bool fadeIn, bool changeMaterial, float duration,
                                   FadeMaterial::MaterialAction customOnStartAction,
                                   FadeMaterial::MaterialAction customOnFinishAction) {
    if (!renderer) return nullptr;
    engine::GameObject* go = renderer->gameObject();
    FadeMaterial* fade = go->GetComponent<FadeMaterial>();
    if (!fade) fade = go->AddComponent<FadeMaterial>();
    // Both settings overwrite what an earlier fade left on the component, and they are written
    // before StartFading so that the new fade starts with them.
    fade->changeMaterial = changeMaterial;
    fade->duration = duration;
    fade->StartFading(fadeIn, {}, std::move(customOnStartAction), std::move(customOnFinishAction));
    return fade;
}

FadeMaterial* RenderingUtils::FadePlyfoldShader(engine::Renderer* renderer, bool fadeIn, float duration) {
    // Each call keeps its own remembered cut-offs: a call that finishes another's fade writes back
    // only what it remembered itself.
    auto cutoffs = std::make_shared<std::map<const engine::Material*, float>>();
    // Both lambdas hold the map by shared_ptr, so it outlives this call for as long as either
    // callback is kept. A material with cut-off 0.5 is remembered as 0.5, set to 0 and given 0.5
    // again at the end.
    return Fade(
        renderer, fadeIn, false, duration,
        [cutoffs](engine::Material* material, bool) {
            (*cutoffs)[material] = material->GetFloat(PlyfoldShaderIDs::Solid::Cutoff);
            material->SetFloat(PlyfoldShaderIDs::Solid::Cutoff, 0.0f);
        },
        [cutoffs](engine::Material* material, bool) {
            // A material the start action did not see has no entry and keeps its cut-off; indexing
            // with [] would insert 0 and write that.
            auto it = cutoffs->find(material);
            if (it != cutoffs->end()) material->SetFloat(PlyfoldShaderIDs::Solid::Cutoff, it->second);
        });
}

}  // namespace plyfold
