/*
 * Fades an object by driving the alpha of its renderers' materials. StartFading prepares the
 * materials through StartMaterials, an AnimatedValue calls SetAlpha as it advances, and
 * OnFadeFinish turns surfaces opaque again, hides a faded-out object and raises onFadeFinished.
 * fadingStarted ties these together: it is set once the materials are prepared and cleared at the
 * finish. OnEnabled and OnDisabled start automatic fades, and the awaiter lets a coroutine wait
 * for the end.
 */
#include "painting/FadeMaterial.h"

#include "app/ObjectPoolManager.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/ActionExtensions.h"
#include "foundation/Singleton.h"
#include "painting/MaterialExtensions.h"
#include "ui/AnimatedValue.h"
#include "world/WorldContent.h"

#include <algorithm>

namespace plyfold {

// Constructor and destructor are defined here, where AnimatedValue is a complete type, as a
// unique_ptr to it needs.
FadeMaterial::FadeMaterial() = default;
FadeMaterial::~FadeMaterial() = default;

bool FadeMaterial::IsParticleRenderer(const engine::Renderer* renderer) {
    return dynamic_cast<const engine::ParticleSystemRenderer*>(renderer) != nullptr;
}

// The list is built once, on first use. A renderer that was disabled or had no material then, or a
// child added later, takes no part in later fades; one destroyed since is skipped by the callers'
// null checks.
const std::vector<engine::Ref<engine::Renderer>>& FadeMaterial::renderers() {
    if (renderersBuilt_) return renderers_;
    renderersBuilt_ = true;
    engine::GameObject* go = gameObject();
    auto keep = [this](engine::Renderer* r) {
        if (r->enabled() && r->sharedMaterial()) renderers_.emplace_back(r);
    };
    for (auto* r : go->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) keep(r);
    for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>()) keep(r);
    if (fadeParticles)
        for (auto* r : go->GetComponentsInChildren<engine::ParticleSystemRenderer>()) keep(r);
    return renderers_;
}

bool FadeMaterial::HasFadedColor(const engine::Material& material) const {
    return std::any_of(ColorNames.begin(), ColorNames.end(),
                       [&](const std::string& name) { return material.HasProperty(name); });
}

void FadeMaterial::StartFading(bool fadeIn, std::function<void()> finishAction, MaterialAction onStart,
                               MaterialAction onFinish) {
    customOnStartAction = std::move(onStart);
    customOnFinishAction = std::move(onFinish);
    // A fade still running is closed as a completed fade-in, at full alpha and with the object
    // left active, before the new one prepares its materials. Otherwise the new snapshot would
    // record the half-faded state. Those awaiting the old fade are resumed by this.
    if (fadingStarted) {
        StopAllRoutines();
        OnFadeFinish(true);
    }
    if (materialColorFading) materialColorFading->StopAnimatingValue();
    if (fadeIn) gameObject()->SetActive(true);

    StartMaterials(fadeIn);

    // A routine cannot run on a hidden object: the fade would never end and whoever awaits it
    // would never resume. It ends at once instead, as it would have ended.
    if (!gameObject()->activeInHierarchy()) {
        // Reached, for example, when a parent is inactive, which SetActive on this object cannot
        // change.
        SetAlpha(fadeIn ? 1.0f : 0.0f);
        OnFadeFinish(fadeIn);
        ActionExtensions::SafeInvoke(finishAction);
        return;
    }

    materialColorFading = std::make_unique<AnimatedValue>(
        this, [this, fadeIn](float t) { SetAlpha(fadeIn ? t : 1.0f - t); },
        [this, fadeIn, finishAction = std::move(finishAction)] {
            OnFadeFinish(fadeIn);
            ActionExtensions::SafeInvoke(finishAction);
        },
        true);
    materialColorFading->StartAnimatingValue(duration);
}

void FadeMaterial::StartMaterials(bool fadeIn) {
    std::shared_ptr<engine::Material> fadeMaterial;
    bool fadeMaterialLoaded = false;
    for (const engine::Ref<engine::Renderer>& ref : renderers()) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        // The copies keep the order of the renderer's materials, so OnFadeFinish can match them by
        // index. Each is taken before its material is altered below.
        std::vector<std::shared_ptr<engine::Material>>& copies = rendererMaterialMapping[renderer];
        copies.clear();
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            copies.push_back(std::make_shared<engine::Material>(*material));
            const std::string shaderName = material->shader() ? material->shader()->name() : std::string();
            // Matches any part of the shader name: an entry "Toon" excludes "Custom/Toon Lit".
            // Empty entries are skipped because an empty string is found in every name and would
            // exclude all shaders.
            const bool excluded = std::any_of(excludeShaders.begin(), excludeShaders.end(), [&](const std::string& s) {
                return !s.empty() && shaderName.find(s) != std::string::npos;
            });
            // An excluded material keeps its shader but can still be made transparent by the
            // second branch.
            if (changeMaterial && !excluded) {
                // Tried at most once per fade start, so a failed load gives one warning; the
                // materials then keep their own shaders and still become transparent.
                if (!fadeMaterialLoaded) {
                    fadeMaterialLoaded = true;
                    fadeMaterial = std::dynamic_pointer_cast<engine::Material>(WorldContent::LoadAsset(fadeMaterialName));
                    if (!fadeMaterial) engine::Log::Warning("[FadeMaterial] Missing fade material " + fadeMaterialName);
                }
                if (fadeMaterial) material->set_shader(fadeMaterial->shader());
                MaterialExtensions::SetMaterialSurfaceType(*material, MaterialSurfaceType::Transparent, modifyZWrite);
            } else if (modifyMaterial && HasFadedColor(*material) && !IsParticleRenderer(renderer)) {
                MaterialExtensions::SetMaterialSurfaceType(*material, MaterialSurfaceType::Transparent, modifyZWrite);
                ActionExtensions::SafeInvoke(customOnStartAction, material.get(), fadeIn);
            }
            // Applied after the surface type, so that an explicit queue has the last word; -1
            // leaves the queue alone.
            if (renderQueue != -1) material->set_renderQueue(renderQueue);
        }
    }
    fadingStarted = true;
}

void FadeMaterial::SetAlpha(float alpha) {
    for (const engine::Ref<engine::Renderer>& ref : renderers()) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        for (const std::shared_ptr<engine::Material>& material : renderer->materials())
            for (const std::string& name : ColorNames) {
                if (!material->HasProperty(name)) continue;
                engine::Color c = material->GetColor(name);
                // Only alpha is replaced, so the material's own red, green and blue survive the
                // fade.
                c.a = alpha;
                material->SetColor(name, c);
            }
    }
}

void FadeMaterial::OnFadeFinish(bool fadeIn) {
    // Makes a second finish do nothing, so StopFading can be called when no fade is running.
    if (!fadingStarted) return;
    for (const engine::Ref<engine::Renderer>& ref : renderers()) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        const auto copies = rendererMaterialMapping.find(renderer);
        const std::vector<std::shared_ptr<engine::Material>>& materials = renderer->materials();
        for (size_t i = 0; i < materials.size(); ++i) {
            engine::Material& material = *materials[i];
            if (!modifyMaterial || !HasFadedColor(material) || IsParticleRenderer(renderer)) continue;
            MaterialExtensions::SetMaterialSurfaceType(material, MaterialSurfaceType::Opaque, modifyZWrite);
            // The queue is put back from the snapshot after the surface type has been set. The
            // size check covers a renderer that has gained materials since the fade began.
            if (keepRenderQueue && copies != rendererMaterialMapping.end() && i < copies->second.size())
                material.set_renderQueue(copies->second[i]->rawRenderQueue());
            ActionExtensions::SafeInvoke(customOnFinishAction, &material, fadeIn);
        }
    }
    // Alpha returns to 1 after a fade-out too, so the object is fully visible when it is next
    // activated.
    SetAlpha(1.0f);
    if (!fadeIn) gameObject()->SetActive(false);
    fadingStarted = false;
    rendererMaterialMapping.clear();
    // Raised last, so a listener that starts another fade finds the old one's state already
    // cleared.
    ActionExtensions::SafeInvoke(onFadeFinished);
}

// Jumps to the end state of the given direction. The finishAction passed to StartFading is not
// called from here, but onFadeFinished is raised if a fade was in progress.
void FadeMaterial::StopFading(bool fadeIn) {
    StopAllRoutines();
    if (materialColorFading) materialColorFading->StopAnimatingValue();
    OnFadeFinish(fadeIn);
}

void FadeMaterial::OnEnabled() {
    // The flag keeps the reactivation inside an automatic fade-out from starting a fade-in.
    if (autoFadeIn && !isAutoFadingOut) StartFading(true);
}

void FadeMaterial::OnDisabled() {
    if (!autoFadeOut || isAutoFadingOut) return;
    // During teardown or quitting the object must not be brought back for a fade.
    if (singleton_detail::IsTearingDown() || engine::Application::quitRequested()) return;
    isAutoFadingOut = true;
    // A disabled component gets no frame hooks; the engine's next frame brings the object back
    // to play its fade-out, provided the component still lives.
    engine::Ref<FadeMaterial> self(this);
    engine::Engine::Current().Post([self] {
        FadeMaterial* fade = self.get();
        if (!fade) return;
        fade->gameObject()->SetActive(true);
        fade->StartFading(false, [self] {
            FadeMaterial* done = self.get();
            if (!done) return;
            if (done->autoDestroyAfterFadeout) ObjectPoolManager::Instance()->ReleaseObject(done->gameObject());
            done->gameObject()->SetActive(false);
            // Cleared only after the object is hidden again. While it is set, the OnDisabled calls
            // caused by hiding the object return early instead of posting another fade-out.
            done->isAutoFadingOut = false;
        });
    });
}

FadeMaterial::FadeMaterialAwaiter::FadeMaterialAwaiter(FadeMaterial* owner) : owner_(owner) {
    // With no owner or no fade in progress there is nothing to wait for.
    isDone = !owner || !owner->fadingStarted;
}

void FadeMaterial::FadeMaterialAwaiter::await_suspend(std::coroutine_handle<> handle) {
    continuation = handle;
    FadeMaterial* owner = owner_.get();
    if (!owner) {
        isDone = true;
        handle.resume();
        return;
    }
    // The listener has to remove itself, but its token exists only once Add has returned. The
    // shared holder lets the lambda read the value stored afterwards.
    auto token = std::make_shared<engine::Event<>::Token>(0);
    *token = owner->onFadeFinished.Add([this, token, owner] {
        owner->onFadeFinished.Remove(*token);
        isDone = true;
        // The handle is cleared before resuming, so it cannot be resumed twice through this
        // awaiter.
        if (continuation) std::exchange(continuation, nullptr).resume();
    });
}

}  // namespace plyfold
