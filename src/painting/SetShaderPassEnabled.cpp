/*
 * Switches one pass at start, on the assigned material first and otherwise on the renderer's
 * shared one, which other renderers may hold too; with neither, nothing happens.
 */
#include "painting/SetShaderPassEnabled.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace plyfold {

void SetShaderPassEnabled::Start() {
    std::shared_ptr<engine::Material> target = material;
    if (!target)
        if (auto* renderer = gameObject()->GetComponent<engine::Renderer>()) target = renderer->sharedMaterial();
    if (target) target->SetShaderPassEnabled(passName, passEnabled);
}

}  // namespace plyfold
