/*
 * Enables the listed keywords once at start on the shared material, so other renderers holding
 * that material change too; without a mesh renderer or material nothing happens.
 */
#include "painting/SetShaderKeywords.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "painting/MaterialExtensions.h"

namespace plyfold {

void SetShaderKeywords::Start() {
    auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    MaterialExtensions::EnableKeywords(*renderer->sharedMaterial(), &keywords);
}

}  // namespace plyfold
