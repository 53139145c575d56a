/*
 * Turns the two pattern ids of an appearance record into textures and writes them to the front and
 * back paper properties of a model's materials. SetupPaper first gathers the materials, then loads
 * each pattern once and shares it among them. Textures that are set go through
 * PlyfoldRenderManager, which keeps what the property held before under the record's id.
 */
#include "painting/PlyfoldPaperSetup.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "painting/PlyfoldRenderManager.h"
#include "painting/PlyfoldShaderIDs.h"
#include "painting/RenderIdPolicy.h"
#include "painting/SolidMaterials.h"
#include "world/WorldContent.h"

namespace plyfold {

namespace {

std::shared_ptr<engine::Texture> LoadPattern(const std::string& id) {
    // An empty id means the face has no pattern, so it returns without logging an error.
    if (id.empty()) return nullptr;
    // The id comes from the save; only a plain name may become a content path.
    if (!RenderIdPolicy::IsPlainName(id)) {
        engine::Log::Error("[PlyfoldRender] Refused paper pattern id that is not a plain name");
        return nullptr;
    }
    // An asset of another type fails the cast and counts as no pattern.
    return std::dynamic_pointer_cast<engine::Texture>(
        WorldContent::LoadAsset(std::string(PlyfoldPaperSetup::kPaperPatternFolder) + "/" + id));
}

}  // namespace

void PlyfoldPaperSetup::SetupPaper() {
    engine::GameObject* go = target.get();
    if (!go || !renderData) return;
    std::vector<std::shared_ptr<engine::Material>> materials;
    if (isCustomization) {
        if (auto* renderer = go->GetComponent<engine::Renderer>())
            if (auto shared = renderer->sharedMaterial()) materials.push_back(shared);
    } else {
        materials = SolidMaterials::Collect(go);
    }
    // Without a material to write to, neither pattern is loaded.
    if (materials.empty()) return;
    const std::shared_ptr<engine::Texture> front = LoadPattern(renderData->frontPaperPatternId);
    const std::shared_ptr<engine::Texture> back = LoadPattern(renderData->backPaperPatternId);
    PlyfoldRenderManager& manager = *PlyfoldRenderManager::Instance();
    for (const std::shared_ptr<engine::Material>& material : materials) {
        // Clearing writes straight to the material, so it adds nothing to the manager's remembered
        // textures.
        if (front)
            manager.UpdateTexture(*material, renderData->id, front, PlyfoldShaderIDs::Solid::PaperTex);
        else
            material->SetTexture(PlyfoldShaderIDs::Solid::PaperTex, nullptr);
        if (back)
            manager.UpdateTexture(*material, renderData->id, back, PlyfoldShaderIDs::Solid::PaperBackTex);
        else
            material->SetTexture(PlyfoldShaderIDs::Solid::PaperBackTex, nullptr);
    }
}

}  // namespace plyfold
