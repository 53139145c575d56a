/*
 * Chooses one of the shading textures stored on each collected material by the record's index and
 * makes it the active one.
 */
#include "painting/PlyfoldOcclusionTexSetup.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "painting/PlyfoldShaderIDs.h"
#include "painting/SolidMaterials.h"

namespace plyfold {

std::shared_ptr<engine::Texture> PlyfoldOcclusionTexSetup::GetOcclusionTex(const engine::Material& mat, int occIndex) {
    std::string name = PlyfoldShaderIDs::Solid::OcclusionTexRefFormat;
    // The format must contain "{0}", or find returns npos and replace throws. Variants count from
    // 0 and property names from 1, so index 2 inserts "3".
    name.replace(name.find("{0}"), 3, std::to_string(occIndex + 1));
    if (!mat.HasProperty(name)) return nullptr;
    return mat.GetTexture(name);
}

void PlyfoldOcclusionTexSetup::SetupOcclusionTex() {
    if (!renderData) return;
    for (const std::shared_ptr<engine::Material>& material : SolidMaterials::Collect(target.get())) {
        std::shared_ptr<engine::Texture> texture = GetOcclusionTex(*material, renderData->occIndex);
        // A material without the wanted variant falls back to variant 0; if that is absent as
        // well, it keeps the texture it has.
        if (!texture && renderData->occIndex != 0) texture = GetOcclusionTex(*material, 0);
        if (texture) material->SetTexture(PlyfoldShaderIDs::Solid::OcclusionTex, texture);
    }
}

}  // namespace plyfold
