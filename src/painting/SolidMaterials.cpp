/*
 * Recognises paper materials by their shader's name and gathers them from an object and its
 * children into one flat list, which is empty for a null object.
 */
#include "painting/SolidMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldShaderNames.h"

namespace plyfold {

bool SolidMaterials::IsSolid(const engine::Material& material) {
    return material.shader() && material.shader()->name() == PlyfoldShaderNames::Solid;
}

std::vector<std::shared_ptr<engine::Material>> SolidMaterials::Collect(engine::GameObject* target) {
    std::vector<std::shared_ptr<engine::Material>> solid;
    if (!target) return solid;
    // Other materials take no number: with slots solid, glass, solid, the third slot gets index 1.
    // Changing the renderer or slot order would therefore shift which paint file belongs to which
    // material.
    for (engine::Renderer* renderer : target->GetComponentsInChildren<engine::Renderer>())
        for (const std::shared_ptr<engine::Material>& material : renderer->materials())
            if (material && IsSolid(*material)) solid.push_back(material);
    return solid;
}

}  // namespace plyfold
