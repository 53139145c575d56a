/*
 * Draws shifted copies of the visible layers' meshes with one outline material, so that a band
 * shows around each silhouette. Create builds the pass from the settings, AddRenderPasses queues
 * it for a camera, and Execute walks all renderers, picks or bakes a mesh for each and draws it
 * eight times. The feature owns the pass, and the pass reads the material, layers and flags back
 * through its reference to the feature, so changes to those settings show at the next Execute.
 */
#include "painting/OutlineRenderFeature.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderingData.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace plyfold {

namespace {
constexpr const char* kAlphaTestKeyword = "_ALPHATEST_ON";
// One over the square root of two, so diagonal shifts have length 1 like the straight ones and the
// band keeps an even width.
constexpr float kDiagonal = 0.70710678f;
const glm::vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                 {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}, {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
}  // namespace

void OutlineRenderFeature::SetRenderModeFlag(RenderModeFlag flag, bool on) {
    if (on)
        settings.renderModeFlags |= flag;
    else
        settings.renderModeFlags &= ~flag;
}

void OutlineRenderFeature::Create() {
    pass_ = std::make_unique<OutlinePass>(*this);
    // The event is copied here, so a later change to settings.Event takes effect at the next
    // Create.
    pass_->renderPassEvent = settings.Event;
    pass_->set_profilingName(name().empty() ? TypeName() : name());
}

void OutlineRenderFeature::AddRenderPasses(engine::ScriptableRenderer& renderer, engine::RenderingData& data) {
    if (!data.camera) return;
    if (!settings.outlineMaterial) {
        engine::Log::Warning("Missing outline material. " + TypeName() + " pass will not execute.");
        return;
    }
    if (!pass_) Create();
    // The renderer gets a plain pointer; ownership stays with pass_, so the feature must not be
    // destroyed or recreated while the pass is queued.
    renderer.EnqueuePass(pass_.get());
}

void OutlineRenderFeature::OutlinePass::Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& data) {
    (void)context;
    // Reset before the early return, so a skipped run reports 0 meshes rather than the previous
    // count.
    drawn_ = 0;
    engine::Material* material = feature_.outlineMaterial();
    if (!material || !data.camera) return;
    if (feature_.HasRenderModeFlag(AlphaTest))
        material->EnableKeyword(kAlphaTestKeyword);
    else
        material->DisableKeyword(kAlphaTestKeyword);
    // The pass runs with the camera's target and constants still set, so it draws straight into
    // the camera's picture.
    const int mask = data.camera->cullingMask() & feature_.settings.layerMask;
    engine::GraphicsDevice& device = engine::GraphicsDevice::Current();
    size_t bakedUsed = 0;
    for (engine::Renderer* renderer : engine::Renderer::All()) {
        engine::GameObject* object = renderer ? renderer->gameObject() : nullptr;
        // A layer is a bit position: layer 5 tests bit value 32. The default layerMask of -1 has
        // all bits set and leaves the camera's own mask unchanged.
        if (!object || (mask & (1 << object->layer())) == 0) continue;
        const engine::Mesh* mesh = nullptr;
        if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
            auto* filter = object->GetComponent<engine::MeshFilter>();
            mesh = filter ? filter->sharedMesh().get() : nullptr;
        } else if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer); skinned && skinned->sharedMesh()) {
            // Slots are handed out from 0 again in each Execute and the list grows only when they
            // run out, so two skinned renderers in one run never share a baked mesh.
            if (bakedUsed == baked_.size()) baked_.push_back(std::make_shared<engine::Mesh>("OutlineBaked"));
            engine::Mesh& posed = *baked_[bakedUsed++];
            skinned->BakeMesh(posed);
            mesh = &posed;
        }
        if (!mesh) continue;
        // The silhouette shifted into the eight directions around it makes the band.
        engine::DrawCommand command;
        command.mesh = mesh;
        command.material = material;
        command.model = object->transform().localToWorldMatrix();
        command.receiveShadows = false;
        for (const glm::vec2& direction : kDirections) {
            material->SetVector("_OutlineOffset", glm::vec4(direction, 0.0f, 0.0f));
            // A mesh that reports no submeshes is still drawn once per direction as submesh 0; one
            // with three takes 24 draws but adds 1 to drawn_.
            for (int sub = 0; sub < std::max(1, mesh->subMeshCount()); ++sub) {
                command.subMesh = sub;
                device.Draw(command);
            }
        }
        ++drawn_;
    }
}

}  // namespace plyfold
