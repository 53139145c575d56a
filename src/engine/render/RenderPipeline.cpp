/*
 * Draws a frame: the base cameras by depth with their overlay stacks, then the overlay passes,
 * then the visibility report. Each view takes the same path: the list is reset, filled from the
 * renderers or passes, sorted, and turned into device commands by Execute. Shadow maps, camera
 * views and overlay passes share the one list_, so its draws must be executed before the next
 * Reset. The skin palettes outlive the single lists and gather rows over the whole frame. The
 * frame number doubles as the stamp by which ReportVisibility knows what culling saw.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderPassEvent.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// The renderer of the pipeline, when it has something to do.
std::shared_ptr<ScriptableRenderer> ActiveRenderer(const std::shared_ptr<RenderPipelineAsset>& pipeline) {
    // A null result makes RenderOneView take its plain path, with no passes to set up and no
    // target or constants to bring back.
    if (!pipeline || !pipeline->scriptableRenderer || !pipeline->scriptableRenderer->HasActiveFeatures()) return nullptr;
    return pipeline->scriptableRenderer;
}

// Alpha is dropped and the components are only multiplied by the scale; no colour space conversion
// happens here.
glm::vec3 Linear(const Color& c, float scale = 1.0f) { return glm::vec3(c.r, c.g, c.b) * scale; }

// Rounds the edges rather than the size, so neighbouring viewports share an edge without gap or
// overlap. On a target 1001 pixels wide, the left half covers 0 to 501 and the right half 501 to
// 1001, 500 wide. Parts of the rectangle outside 0..1 are cut off.
RectInt ViewportOf(const Camera& camera, glm::ivec2 size) {
    const Rect& r = camera.rect();
    auto px = [](float v, int total) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(total))); };
    int x0 = px(r.x, size.x), y0 = px(r.y, size.y);
    int x1 = px(r.x + r.width, size.x), y1 = px(r.y + r.height, size.y);
    return RectInt{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Execute has already tested a, the first item of the run, for a mesh, no instances and no skin
// row, so instances and skin are tested on b alone. Items without a material may form a run with
// each other.
bool SameRun(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material && a.pass == b.pass &&
           a.receiveShadows == b.receiveShadows && b.instanceCount == 0 && b.skinRow < 0 && b.mesh &&
           (!a.material || a.material->enableInstancing());
}

}  // namespace

RenderPipeline& RenderPipeline::Instance() {
    static RenderPipeline pipeline;
    return pipeline;
}

int RenderPipeline::AddOverlayPass(std::function<void(DrawList&)> pass, int order) {
    // The token is given out even while the passes run, so a pass still waiting to join can
    // already be removed with it.
    int token = nextOverlayToken_++;
    OverlayPass p{token, order, std::move(pass)};
    // While the passes run, the list must not move under the pass being called: a pass added then
    // joins after the run (and draws from the next frame).
    if (runningOverlays_) {
        addedWhileRunning_.push_back(std::move(p));
        return token;
    }
    InsertOverlay(std::move(p));
    return token;
}

// Keeps overlays_ sorted by order. upper_bound puts a new pass behind those of equal order: into
// orders 0, 0, 10 another 0 goes in at index 2, so equal passes run in the order they were added.
void RenderPipeline::InsertOverlay(OverlayPass p) {
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), p.order,
                               [](int o, const OverlayPass& e) { return o < e.order; });
    overlays_.insert(at, std::move(p));
}

void RenderPipeline::RemoveOverlayPass(int token) {
    // Waiting passes can be erased at once even during a run, since RunOverlayPasses does not walk
    // this list until its calls are over.
    std::erase_if(addedWhileRunning_, [token](const OverlayPass& p) { return p.token == token; });
    if (runningOverlays_) {
        // Marked, and erased after the run: the pass may be the one calling.
        for (OverlayPass& p : overlays_)
            if (p.token == token) p.removed = true;
        return;
    }
    std::erase_if(overlays_, [token](const OverlayPass& p) { return p.token == token; });
}

// The loop holds references into overlays_, and the flag makes AddOverlayPass and
// RemoveOverlayPass leave the vector's layout alone meanwhile. A pass marked removed before its
// turn is skipped in this same run.
void RenderPipeline::RunOverlayPasses() {
    runningOverlays_ = true;
    for (OverlayPass& p : overlays_)
        if (!p.removed) World::Guard("overlay pass", nullptr, [&] { p.fn(list_); });
    runningOverlays_ = false;
    std::erase_if(overlays_, [](const OverlayPass& p) { return p.removed; });
    for (OverlayPass& p : addedWhileRunning_) InsertOverlay(std::move(p));
    addedWhileRunning_.clear();
}

void RenderPipeline::RenderFrame() {
    device_ = &GraphicsDevice::Current();
    device_->BeginFrame();
    // Counted up before any culling, so that stamps from earlier frames no longer match in
    // ReportVisibility.
    ++frame_;
    inFrame_ = true;
    palettes_.Clear();
    debugLines_ = DebugLines::Instance().PrepareFrame(Time::time());

    // The screen's cameras draw at the game's resolution and render scale; the drawable may differ.
    auto pipeline = GraphicsSettings::currentRenderPipeline();
    // Held in a member until the frame ends, so all its cameras use the same renderer even if the
    // current pipeline asset is replaced midway.
    renderer_ = ActiveRenderer(pipeline);
    float scale = pipeline ? std::clamp(pipeline->renderScale, 0.1f, 2.0f) : 1.0f;
    glm::ivec2 drawable = device_->drawableSize();
    // A game resolution of 1920 x 1080 at scale 0.75 gives 1440 x 810. The lower bound of 1 keeps
    // the target from having no pixels.
    glm::ivec2 screen(std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::width()) * scale))),
                      std::max(1, static_cast<int>(std::lround(static_cast<float>(Screen::height()) * scale))));
    std::shared_ptr<RenderTexture> intermediate;
    bool forced = false;
    // A camera with its own target texture does not count: it never draws to the screen, so it
    // needs no intermediate.
    for (Camera* c : Camera::allCameras())
        forced |= c->forceIntoRenderTexture() && !c->targetTexture() && c->renderType() == CameraRenderType::Base;
    // The screen itself cannot be read back: features that read the camera's colour get a texture.
    if (screen != drawable || forced || (renderer_ && renderer_->NeedsCameraColorTexture())) {
        RenderTextureDescriptor d(screen.x, screen.y, RenderTextureFormat::ARGB32, 24);
        intermediate = RenderTexture::GetTemporary(d);
    }
    glm::ivec2 screenSize = intermediate ? screen : drawable;
    device_->SetRenderTarget(intermediate.get(), RectInt{0, 0, screenSize.x, screenSize.y});
    device_->Clear(true, true, screenClear_);

    // Base cameras by depth, in a buffer kept across frames; equal depths keep their order.
    baseCameras_.clear();
    for (Camera* c : Camera::allCameras())
        if (c->renderType() == CameraRenderType::Base) baseCameras_.push_back(c);
    // An insertion sort that swaps only on a strictly smaller depth, which is what keeps equal
    // cameras in order: depths 5, 0, 0 become 0, 0, 5 with the two zeros as they were.
    for (size_t i = 1; i < baseCameras_.size(); ++i)
        for (size_t j = i; j > 0 && baseCameras_[j]->depth() < baseCameras_[j - 1]->depth(); --j)
            std::swap(baseCameras_[j], baseCameras_[j - 1]);
    for (size_t i = 0; i < baseCameras_.size(); ++i) RenderCamera(*baseCameras_[i], intermediate.get());

    if (!overlays_.empty()) {
        // One unit is one pixel and the view adds nothing, so viewProjection is the projection
        // alone. On a 1920 x 1080 target the point (960, 540) lands at the centre of clip space.
        CameraView view;
        view.overlay = true;
        view.targetSize = screenSize;
        view.projection = glm::ortho(0.0f, static_cast<float>(screenSize.x), 0.0f, static_cast<float>(screenSize.y), -1.0f, 1.0f);
        view.viewProjection = view.projection;
        view.forward = {0, 0, 1};
        list_.Reset(view, &palettes_);
        RunOverlayPasses();
        list_.Sort();
        PassConstants pc;
        pc.projection = view.projection;
        pc.orthographic = true;
        pc.targetSize = glm::vec2(screenSize);
        pc.time = static_cast<float>(Time::time());
        // The last camera may have drawn into a texture of its own or into a smaller viewport, so
        // the full screen target is set again.
        device_->SetRenderTarget(intermediate.get(), RectInt{0, 0, screenSize.x, screenSize.y});
        // The UI lies over the world: what the cameras left in the depth buffer must not hide it
        // where the world comes nearer than halfway into a camera's depth range.
        device_->Clear(false, true, Color{0, 0, 0, 0});
        device_->SetPassConstants(pc);
        Execute(list_, false);
    }

    if (intermediate) {
        // The blit reads the intermediate, so the release must follow it; both come before the
        // pool's EndFrame.
        Graphics::Blit(intermediate.get(), nullptr);
        RenderTexture::ReleaseTemporary(intermediate);
    }
    // Has to come after the last camera, because a renderer counts as visible when any one of them
    // saw it.
    ReportVisibility();
    RenderTexturePool::Instance().EndFrame();
    renderer_.reset();
    // With no lines set, a RenderCameraNow between frames draws none.
    debugLines_ = nullptr;
    inFrame_ = false;
    device_->EndFrame();
}

// Works inside a frame or between frames. Inside one it keeps the palettes and the renderer, which
// the frame still needs; between frames it sets up its own and lets the renderer go afterwards.
// Renderers seen between frames get the previous frame's stamp, so this alone does not make them
// visible in the next report.
void RenderPipeline::RenderCameraNow(Camera& camera) {
    device_ = &GraphicsDevice::Current();
    if (!inFrame_) palettes_.Clear();
    if (!inFrame_) renderer_ = ActiveRenderer(GraphicsSettings::currentRenderPipeline());
    // Without a screen target, a camera that has no texture of its own draws straight to the
    // drawable.
    RenderCamera(camera, nullptr);
    if (!inFrame_) renderer_.reset();
}

// Overlay cameras draw into the base camera's target, whatever target texture they have
// themselves, and their viewports are measured on its size. Stack entries that are gone, disabled,
// not of the overlay type or the base camera itself are skipped.
void RenderPipeline::RenderCamera(Camera& camera, RenderTexture* screenTarget) {
    RenderTexture* target = camera.targetTexture() ? camera.targetTexture().get() : screenTarget;
    glm::ivec2 size = target ? glm::ivec2(target->width(), target->height()) : device_->drawableSize();
    RenderOneView(camera, target, size, true);
    for (const Ref<Camera>& overlay : camera.cameraStack()) {
        Camera* o = overlay.get();
        if (!o || o == &camera || !o->isActiveAndEnabled() || o->renderType() != CameraRenderType::Overlay) continue;
        RenderOneView(*o, target, size, false);
    }
    // Mips are made once the whole stack has drawn, so the smaller levels contain the overlay
    // cameras too.
    if (target && target->mipmaps() && target->descriptor().autoGenerateMips) device_->GenerateMips(*target);
}

// Appends the draws of the renderers that pass the tests to list_, which the caller must have
// reset for this view and sorts afterwards. The cheap tests come first, before bounds are fetched
// and compared.
void RenderPipeline::Cull(const Frustum& frustum, int layerMask, bool shadowPass, bool markSeen, const Light* shadowLight,
                          glm::vec3 viewer) {
    for (Renderer* r : Renderer::All()) {
        if (r->forceRenderingOff() || r->IsDestroyed()) continue;
        GameObject* go = r->gameObject();
        if (!go || !(layerMask & (1 << go->layer()))) continue;
        if (shadowPass && r->shadowCastingMode() == ShadowCastingMode::Off) continue;
        Bounds b = r->bounds();
        if (b.IsEmpty() || !frustum.Intersects(b)) continue;
        if (shadowLight) {
            float limit = shadowLight->layerShadowCullDistances()[static_cast<size_t>(go->layer() & 31)];
            // A limit of 0 or less means no limit. The distance runs to the nearest point of the
            // bounds, not the centre: with a limit of 20, a large caster centred 25 units away
            // whose near side is at 15 still throws its shadow.
            if (limit > 0.0f && glm::length(b.ClosestPoint(viewer) - viewer) > limit) continue;
        }
        // The shadow pass does not stamp, so a renderer that only the light sees is not reported
        // as visible. The stamp is set before the draws are collected, so a renderer that adds
        // none still counts as seen.
        if (markSeen) r->seenInFrame_ = frame_;
        list_.BeginRenderer(r);
        World::Guard("CollectDraws", r, [&] { r->CollectDraws(list_); });
    }
    list_.BeginRenderer(nullptr);
}

void RenderPipeline::RenderOneView(Camera& camera, RenderTexture* target, glm::ivec2 targetSize, bool baseCamera) {
    RectInt viewport = ViewportOf(camera, targetSize);
    // An empty viewport ends the view before anything is cleared or marked as seen, and keeps the
    // aspect below from dividing by zero.
    if (viewport.width <= 0 || viewport.height <= 0) return;

    PassConstants pc;
    pc.view = camera.worldToCameraMatrix();
    // Unless set, the aspect is the viewport's (an overlay camera may draw into another's target).
    float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
    glm::mat4 projection = camera.hasCustomAspect() ? camera.projectionMatrix() : camera.ProjectionMatrixForAspect(aspect);
    pc.projection = projection;
    pc.cameraPosition = camera.transform().position();
    pc.orthographic = camera.orthographic();
    pc.targetSize = glm::vec2(targetSize);
    pc.time = static_cast<float>(Time::time());
    Color ambient = RenderSettings::ambientLight();
    pc.ambient = Linear(ambient, RenderSettings::ambientIntensity());

    ShadowResult shadow;
    if (Light* light = Light::MainDirectional()) {
        // Points towards the light, against its travel: a light shining straight down, (0, -1, 0),
        // gives (0, 1, 0).
        pc.lightDirection = -glm::normalize(light->transform().forward());
        pc.lightColor = Linear(light->color(), light->intensity());
        // The shadow map has to be drawn here, before this view fills list_ and sets its target
        // and constants, because RenderShadowMap uses all three for itself. Overlay cameras get no
        // map, which leaves their shadow strength at 0.
        if (baseCamera && camera.renderShadows() && light->shadows() != LightShadows::None) shadow = RenderShadowMap(camera, *light);
    }
    // A bare pointer: shadow.map must stay held until the last draw that uses these constants.
    pc.shadowMap = shadow.map.get();
    pc.shadowMatrix = shadow.matrix;
    pc.shadowStrength = shadow.map ? shadow.strength : 0.0f;
    pc.shadowDepthBias = shadow.depthBias;
    pc.shadowNormalBias = shadow.normalBias;

    CameraView view;
    view.camera = &camera;
    view.view = pc.view;
    view.projection = pc.projection;
    view.viewProjection = pc.projection * pc.view;
    view.position = pc.cameraPosition;
    view.forward = camera.transform().forward();
    view.orthographic = camera.orthographic();
    view.targetSize = targetSize;
    list_.Reset(view, &palettes_);
    Cull(Frustum(view.viewProjection), camera.cullingMask(), false, true);
    list_.Sort();

    // Set only now, as the shadow map may have left its own target bound; the clear below must
    // reach the camera's.
    device_->SetRenderTarget(target, viewport);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
        // Both flags clear to the background colour; no sky is drawn at this point.
        case CameraClearFlags::SolidColor: device_->Clear(true, true, camera.backgroundColor()); break;
        // Keeps the colour already in the target, so this camera's geometry lies over what earlier
        // cameras drew.
        case CameraClearFlags::Depth: device_->Clear(false, true, camera.backgroundColor()); break;
        case CameraClearFlags::Nothing: break;
    }
    device_->SetPassConstants(pc);
    if (ScriptableRenderer* renderer = renderer_.get()) {
        // Setup comes before the question whether passes are queued, and FinishCamera follows on
        // either path.
        renderer->SetupCamera(camera, target, viewport, targetSize);
        if (renderer->HasQueuedPasses())
            ExecuteWithPasses(*renderer, target, viewport, pc);
        else
            Execute(list_, false);
        renderer->FinishCamera();
    } else {
        Execute(list_, false);
    }
    // Debug lines are for the developer looking at the screen: not in portraits, paint targets
    // or other cameras that draw into textures.
    if (debugLines_ && baseCamera && !camera.targetTexture()) DrawDebugLines(target, viewport, pc);
    ++device_->mutableFrameStats().cameras;
    // Goes back to the pool only after the camera's draws, the passes and the debug lines, all of
    // which ran with constants that point to it.
    if (shadow.map) RenderTexture::ReleaseTemporary(shadow.map);
}

// Fits an orthographic view of the light around the part of the camera's view within shadow
// distance and draws the casters' depth. The caller owns the returned map and must release it.
// Overwrites list_ and the device's target and constants.
RenderPipeline::ShadowResult RenderPipeline::RenderShadowMap(Camera& camera, Light& light) {
    ShadowResult result;
    auto pipeline = GraphicsSettings::currentRenderPipeline();
    float distance = pipeline ? pipeline->shadowDistance : 0.0f;
    distance = std::min(distance, camera.farClipPlane());
    // Without a pipeline asset the distance is 0, so this returns no map. Written as a negation,
    // the test also catches a distance that is not a number.
    if (!(distance > camera.nearClipPlane())) return result;

    // A sphere around the part of the view that gets shadows, so the map does not swim as the
    // camera turns; its centre snaps to whole texels so it does not shimmer as the camera moves.
    glm::vec3 corners[8];
    int k = 0;
    for (float z : {camera.nearClipPlane(), distance})
        for (float x : {0.0f, 1.0f})
            for (float y : {0.0f, 1.0f}) corners[k++] = camera.ViewportToWorldPoint({x, y, z});
    glm::vec3 center(0.0f);
    for (auto& c : corners) center += c;
    center /= 8.0f;
    float radius = 0.0f;
    for (auto& c : corners) radius = std::max(radius, glm::length(c - center));
    // Rounding up to sixteenths absorbs the small float differences between frames, which would
    // otherwise change the texel size and undo the snapping: 83.47 becomes 83.5.
    radius = std::ceil(radius * 16.0f) / 16.0f;

    int resolution = std::clamp(QualitySettings::shadowResolution(), 256, 4096);
    glm::vec3 dir = glm::normalize(light.transform().forward());  // the way the light travels
    // lookAt needs an up vector that is not parallel to the direction, so a nearly vertical light
    // takes z instead of y.
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters up to this far behind the shadowed sphere still throw shadows into it.
    float behind = std::max(radius, 50.0f);
    // The eye stands back far enough for the depth range to start at the farthest casters. With a
    // radius of 80, behind is 80 and the eye is 160 from the centre: the sphere fills depths 80 to
    // 240, and 0 to 80 is left for casters in front of it.
    glm::mat4 lightView = glm::lookAt(center - dir * (radius + behind), center, up);
    float texel = 2.0f * radius / static_cast<float>(resolution);
    // The world origin serves as a fixed mark: its place in light space is rounded to whole texels
    // and the view shifted by the difference. With a radius of 80 and 2048 texels, a texel is
    // 0.078125 units; an origin at 10.03 rounds to 128 texels, or 10.0, so the view moves by
    // -0.03. Points that stand still then keep their place within a texel as the camera moves.
    glm::vec4 origin = lightView * glm::vec4(0, 0, 0, 1);
    glm::vec2 snapped = glm::round(glm::vec2(origin) / texel) * texel;
    glm::mat4 snap = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f));
    float nearZ = 0.0f, farZ = 2.0f * radius + behind;
    glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, nearZ, farZ);
    // Multiplied from the left, so the shift happens along the light's own axes, where the texels
    // lie.
    lightView = snap * lightView;
    glm::mat4 viewProjection = projection * lightView;

    RenderTextureDescriptor desc(resolution, resolution, RenderTextureFormat::Depth, 24);
    desc.filterMode = FilterMode::Bilinear;
    result.map = RenderTexture::GetTemporary(desc);

    CameraView view;
    view.view = lightView;
    view.projection = projection;
    view.viewProjection = viewProjection;
    view.position = center - dir * (radius + behind);
    view.forward = dir;
    view.orthographic = true;
    view.shadowPass = true;
    view.targetSize = {resolution, resolution};
    list_.Reset(view, &palettes_);
    // The light's culling mask decides here, not the camera's, so an object the camera leaves out
    // can still cast a shadow. The layer distances are measured from the camera.
    Cull(Frustum(viewProjection), light.cullingMask(), true, false, &light, camera.transform().position());
    list_.Sort();

    PassConstants pc;
    pc.view = lightView;
    pc.projection = projection;
    pc.cameraPosition = view.position;
    pc.orthographic = true;
    pc.targetSize = glm::vec2(resolution);
    pc.time = static_cast<float>(Time::time());
    device_->SetRenderTarget(result.map.get(), RectInt{0, 0, resolution, resolution});
    device_->Clear(false, true, Color{1, 1, 1, 1});
    device_->SetPassConstants(pc);
    Execute(list_, true);

    // Clip space to texture space: x, y, depth from -1..1 to 0..1.
    glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    // Takes a world position straight to map coordinates and depth: a clip value of -1 becomes 0,
    // 0 becomes 0.5 and 1 becomes 1.
    result.matrix = bias * viewProjection;
    result.strength = std::clamp(light.shadowStrength(), 0.0f, 1.0f);
    // Turns a bias in world units into a share of the 0..1 depth range: 0.24 over a range of 240
    // is 0.001. The division suffices because orthographic depth is linear.
    result.depthBias = light.shadowBias() / (farZ - nearZ);
    // The light's value counts in texels and becomes world units, so a coarser map gets a larger
    // offset: 0.4 at 0.078125 units per texel is 0.03125.
    result.normalBias = light.shadowNormalBias() * texel;
    return result;
}

void RenderPipeline::ExecuteWithPasses(ScriptableRenderer& renderer, RenderTexture* target, const RectInt& viewport,
                                       const PassConstants& pc) {
    // Passes draw through the device themselves; the camera's own target and constants come back
    // after any of them ran.
    auto restore = [&] {
        device_->SetRenderTarget(target, viewport);
        device_->SetPassConstants(pc);
    };
    auto& items = list_.items();
    // The first item beyond the opaque queues. This relies on the list being sorted by queue; if
    // nothing is transparent, split equals the size and the second Execute returns at once.
    size_t split = 0;
    while (split < items.size() && items[split].queue <= RenderQueue::GeometryLast) ++split;
    constexpr int kAfterOpaques = static_cast<int>(RenderPassEvent::AfterRenderingOpaques);
    constexpr int kAfterTransparents = static_cast<int>(RenderPassEvent::AfterRenderingTransparents);
    // Neighbouring ranges share their bounds. A pass at AfterRenderingOpaques (300) belongs after
    // the opaque draws, one at BeforeRenderingTransparents (450) still before the transparent
    // ones, and one at AfterRenderingTransparents (500) after both.
    if (renderer.ExecutePasses(INT_MIN, kAfterOpaques)) restore();
    Execute(list_, false, 0, split);
    if (renderer.ExecutePasses(kAfterOpaques, kAfterTransparents)) restore();
    Execute(list_, false, split, items.size());
    if (renderer.ExecutePasses(kAfterTransparents, INT_MAX)) restore();
}

// Builds all commands first and draws afterwards, because the instance data must be complete
// before it is uploaded. The list must be sorted, since only neighbouring items are merged.
void RenderPipeline::Execute(DrawList& list, bool shadowCasters, size_t begin, size_t end) {
    auto& items = list.items();
    end = std::min(end, items.size());
    // Ends an empty later part of a list early; a range starting at 0 goes on even without items.
    if (begin >= end && begin > 0) return;
    // The list's own instances come first, so the offsets stored in its items stay valid; merged
    // runs are appended behind them.
    instances_.assign(list.instances().begin(), list.instances().end());
    commands_.clear();
    for (size_t i = begin; i < end;) {
        const DrawItem& it = items[i];
        DrawCommand c;
        c.mesh = it.mesh;
        c.subMesh = it.subMesh;
        c.dynamicIndexOffset = it.dynamicIndexOffset;
        c.dynamicIndexCount = it.dynamicIndexCount;
        c.material = it.material;
        c.pass = it.pass;
        c.model = it.model;
        c.instanceOffset = it.instanceOffset;
        c.instanceCount = it.instanceCount;
        c.skinRow = it.skinRow;
        c.receiveShadows = it.receiveShadows;
        c.shadowCaster = shadowCasters;
        size_t j = i + 1;
        // Repeated opaque meshes with one material become one instanced draw.
        if (it.mesh && it.instanceCount == 0 && it.skinRow < 0 && it.queue <= RenderQueue::GeometryLast &&
            !list.view().overlay) {
            while (j < end && SameRun(it, items[j])) ++j;
            // With 3 instances in the list, a first run of 4 equal meshes gets offset 3 and count
            // 4, and instances_ grows to 7. A single item keeps its own model and instance fields.
            // Runs never reach past a differing item: A, A, B, A makes three draws.
            if (j - i >= 2) {
                c.instanceOffset = static_cast<uint32_t>(instances_.size());
                c.instanceCount = static_cast<uint32_t>(j - i);
                for (size_t k = i; k < j; ++k) instances_.push_back(InstanceData{items[k].model, glm::vec4(1.0f)});
            } else {
                j = i + 1;
            }
        }
        commands_.push_back(c);
        i = j;
    }
    device_->SetDynamicGeometry(list.dynamicVertices(), list.dynamicIndices());
    device_->SetInstanceData(instances_);
    // The palettes gather rows across the frame's lists, so they are uploaded again only when they
    // have changed.
    if (palettes_.rowCount() > 0 && palettes_.changed()) device_->SetSkinPalettes(palettes_.Packed(), palettes_.bonesPerRow());
    for (const DrawCommand& c : commands_) device_->Draw(c);
}

void RenderPipeline::DrawDebugLines(RenderTexture* target, const RectInt& viewport, const PassConstants& pc) {
    // The renderer's passes may have left another target or other constants behind.
    device_->SetRenderTarget(target, viewport);
    device_->SetPassConstants(pc);
    DrawCommand c;
    c.mesh = debugLines_;
    c.material = DebugLines::Instance().material();
    c.receiveShadows = false;
    device_->Draw(c);
}

// Compares each renderer's stamp with the current frame and tells only those whose visibility
// changed.
void RenderPipeline::ReportVisibility() {
    // Listeners may enable, disable or destroy renderers: tell them from a list of references.
    std::vector<Ref<Renderer>> changed;
    int visible = 0;
    for (Renderer* r : Renderer::All()) {
        bool seen = r->seenInFrame_ == frame_;
        visible += seen ? 1 : 0;
        if (seen != r->isVisible()) changed.emplace_back(r);
    }
    device_->mutableFrameStats().visibleRenderers = visible;
    // A reference whose renderer a previous listener destroyed gives null and is skipped. The
    // stamp is compared afresh, so the renderer hears its state at the time of the call.
    for (auto& ref : changed)
        if (Renderer* r = ref.get()) r->SetVisibleFromCulling(r->seenInFrame_ == frame_);
}

}  // namespace engine
