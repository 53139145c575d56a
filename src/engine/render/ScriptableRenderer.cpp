/*
 * Loads a renderer with its features from JSON and drives their passes through one camera at a
 * time. For each camera SetupCamera comes first and lets active features fill the queue,
 * ExecutePasses then runs slices of that queue by event, and FinishCamera cleans up and empties
 * it. The context and the rendering data are members reused from camera to camera, so two cameras
 * cannot be in progress at once on the same renderer.
 */
#include "engine/render/ScriptableRenderer.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/CommandBufferPool.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RendererFeatureTypes.h"
#include "engine/render/ScriptableRenderPass.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/scene/World.h"

namespace engine {

std::shared_ptr<ScriptableRenderer> ScriptableRenderer::Load(std::string_view text, const std::string& name) {
    json::JsonValue doc;
    try {
        if (!json::detail::ParseDocument(text, ComponentTypes::ContentJsonSettings(), doc) || !doc.IsObject())
            throw FormatException("not a JSON object");
    } catch (const std::exception& e) {
        Log::Error("[ScriptableRenderer] " + name + " cannot be read (" + e.what() + ")");
        return nullptr;
    }
    auto renderer = std::make_shared<ScriptableRenderer>();
    renderer->set_name(name);
    const json::JsonValue* features = doc.Find("features");
    if (!features) return renderer;
    for (const json::JsonValue& entry : features->Elements()) {
        const json::JsonValue* type = entry.IsObject() ? entry.Find("type") : nullptr;
        std::string typeName = type && type->IsString() ? std::string(type->GetString()) : std::string();
        const RendererFeatureTypes::Entry* kind = RendererFeatureTypes::Find(typeName);
        if (!kind) {
            Log::Warning("[ScriptableRenderer] " + name + ": no renderer feature type \"" + typeName + "\"; skipped");
            continue;
        }
        // The feature joins the renderer only after its fields are read, because
        // AddRendererFeature runs Create, which builds passes from those settings. If reading
        // throws, the half-filled feature is discarded and the remaining entries still load.
        std::shared_ptr<ScriptableRendererFeature> feature = kind->create();
        try {
            if (const auto* n = entry.Find("name"); n && n->IsString()) feature->set_name(std::string(n->GetString()));
            if (const auto* a = entry.Find("active"); a && a->IsBool()) feature->SetActive(a->GetBool());
            if (const auto* fields = entry.Find("fields")) kind->read(*feature, *fields);
        } catch (const std::exception& e) {
            Log::Warning("[ScriptableRenderer] " + name + ": feature \"" + feature->name() + "\" cannot be read (" +
                         e.what() + "); skipped");
            continue;
        }
        renderer->AddRendererFeature(std::move(feature));
    }
    return renderer;
}

void ScriptableRenderer::AddRendererFeature(std::shared_ptr<ScriptableRendererFeature> feature) {
    if (!feature) return;
    feature->EnsureCreated();
    features_.push_back(std::move(feature));
}

ScriptableRendererFeature* ScriptableRenderer::FindFeature(std::string_view featureName) const {
    for (const auto& f : features_)
        if (f->name() == featureName) return f.get();
    return nullptr;
}

// The queue keeps the bare pointer, so the pass must stay alive until FinishCamera. Its event is
// compared only now; changing it later does not move the pass.
void ScriptableRenderer::EnqueuePass(ScriptableRenderPass* pass) {
    if (!pass) return;
    // By event, in the order of enqueueing within one event (insertion keeps it stable and
    // allocates nothing once the queue has grown).
    queue_.push_back(pass);
    // The strict comparison stops at an equal event: with events 1, 5 queued and another 1 added,
    // the new pass swaps with 5 and halts behind the first 1.
    for (size_t j = queue_.size() - 1; j > 0 && queue_[j]->renderPassEvent < queue_[j - 1]->renderPassEvent; --j)
        std::swap(queue_[j], queue_[j - 1]);
}

bool ScriptableRenderer::HasActiveFeatures() const {
    for (const auto& f : features_)
        if (f->isActive()) return true;
    return false;
}

// Inactive features are not asked, since SetupCamera takes no passes from them either.
bool ScriptableRenderer::NeedsCameraColorTexture() const {
    for (const auto& f : features_)
        if (f->isActive() && f->NeedsCameraColorTexture()) return true;
    return false;
}

void ScriptableRenderer::SetupCamera(Camera& camera, RenderTexture* target, const RectInt& viewport, glm::ivec2 targetSize) {
    queue_.clear();
    data_.camera = &camera;
    data_.colorTarget = target;
    // targetSize matters only when drawing to the screen, which has no descriptor of its own to
    // copy.
    data_.cameraTargetDescriptor = target ? target->descriptor()
                                          : RenderTextureDescriptor(targetSize.x, targetSize.y, RenderTextureFormat::ARGB32, 24);
    data_.postProcessingEnabled = camera.renderPostProcessing();
    context_.Begin(target, viewport);
    // Walks by index because each feature receives this renderer and could append to features_,
    // which would invalidate iterators.
    for (size_t i = 0; i < features_.size(); ++i) {
        ScriptableRendererFeature* f = features_[i].get();
        if (!f->isActive()) continue;
        f->EnsureCreated();
        // All features and passes share the same data_, so a change one feature makes here is seen
        // by those after it.
        World::Guard("AddRenderPasses", nullptr, [&] { f->AddRenderPasses(*this, data_); });
    }
}

bool ScriptableRenderer::ExecutePasses(int fromEvent, int toEvent) {
    bool ran = false;
    GraphicsDevice& device = GraphicsDevice::Current();
    for (ScriptableRenderPass* pass : queue_) {
        int event = static_cast<int>(pass->renderPassEvent);
        // The upper bound is exclusive, so calls for 0 to 5 and then 5 to 10 run a pass at event 5
        // once. Passes stay queued after running; overlapping ranges would run them again.
        if (event < fromEvent || event >= toEvent) continue;
        ran = true;
        if (pass->clearFlag() != ClearFlag::None) {
            // An earlier pass may have left another texture bound, so the camera's target is set
            // before clearing. A pass without a clear flag gets no target set here.
            device.SetRenderTarget(data_.colorTarget, context_.viewport());
            // All turns on both switches, while Color and Depth turn on one each.
            device.Clear(pass->clearFlag() == ClearFlag::Color || pass->clearFlag() == ClearFlag::All,
                         pass->clearFlag() == ClearFlag::Depth || pass->clearFlag() == ClearFlag::All, pass->clearColor());
        }
        World::Guard("render pass", nullptr, [&] { pass->Execute(context_, data_); });
    }
    return ran;
}

// Each queued pass is asked to clean up, even one whose event was never reached. Their commands
// share one buffer, which has to execute before the context ends, while the temporaries it names
// are still held.
void ScriptableRenderer::FinishCamera() {
    if (!queue_.empty()) {
        CommandBuffer& cleanup = CommandBufferPool::Get("FrameCleanup");
        for (ScriptableRenderPass* pass : queue_) World::Guard("FrameCleanup", nullptr, [&] { pass->FrameCleanup(cleanup); });
        context_.ExecuteCommandBuffer(cleanup);
        CommandBufferPool::Release(cleanup);
        queue_.clear();
    }
    // Needed even with an empty queue, since SetupCamera has called Begin regardless.
    context_.End();
    data_.camera = nullptr;
    data_.colorTarget = nullptr;
}

}  // namespace engine
