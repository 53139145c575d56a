/*
 * Dirties a paper animal and runs the close-up game that wipes it clean. ApplyDirt and
 * StartCleaning each build a temporary copy of the model and give it to the painter with a front
 * and a back dirt texture. ApplyDirt stamps decals and keeps the result in the cache and the world
 * material; StartCleaning arms the eraser and adds a pixel counter per texture. Readbacks pass
 * from OnCounterUpdated through OnCounterRead and OnCountsRead to OnCountChanged, which moves the
 * progress. Both share paintingTarget_, so they must not overlap, and EndCleaning must follow
 * StartCleaning to give back eraser, camera and background.
 */
#include "modes/PlyfoldCleaningMode.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "app/GlobalVar.h"
#include "camera/CameraControl.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/text/Format.h"
#include "foundation/GameUtils.h"
#include "foundation/RandomUtil.h"
#include "modes/CleaningPanel.h"
#include "modes/RandomPointOnMesh.h"
#include "painting/PlyfoldHitScreen.h"
#include "painting/PlyfoldPaintDecal.h"
#include "painting/PlyfoldPaintHelper.h"
#include "painting/PlyfoldPaintableSetup.h"
#include "painting/PlyfoldShaderKeyword.h"
#include "painting/PlyfoldPainter.h"
#include "painting/daubwork/DaubChangeCounter.h"
#include "painting/daubwork/DaubCommandDecal.h"
#include "painting/daubwork/DaubPaintableTexture.h"
#include "ui/ViewManager.h"

#include <glm/geometric.hpp>

#include <utility>
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/RenderIdPolicy.h"
#include "services/SorrelUtils.h"

namespace plyfold {

namespace {
// Material switch for the dirt layer: ApplyDirt turns it on for the world model, OnCountChanged
// and RemoveDirt turn it off.
constexpr const char* kDirtKeyword = "_PLYFOLD_DIRT";
constexpr const char* kDirtTex = "_DirtTex";
constexpr const char* kDirtBackTex = "_DirtBackTex";
// A triangle with paint this close in front of it is hidden (between legs, under the chin).
constexpr float kExposureRay = 1.0f;
// Does two jobs: it is the start colour for ApplyDirt and the clean colour the counters match
// against, so the two uses have to change together.
constexpr engine::Color kTransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

PlyfoldAnimalEntity* EntityOf(engine::GameObject* target) { return target ? target->GetComponent<PlyfoldAnimalEntity>() : nullptr; }
}  // namespace

PlyfoldPaintableSetupSettings PlyfoldCleaningMode::dirtSetup() {
    PlyfoldPaintableSetupSettings settings;
    settings.index = 0;
    settings.textureName = kDirtTex;
    settings.isFrontFace = true;
    settings.group = 0;
    return settings;
}

PlyfoldPaintableSetupSettings PlyfoldCleaningMode::dirtBackSetup() {
    PlyfoldPaintableSetupSettings settings;
    settings.index = 0;
    settings.textureName = kDirtBackTex;
    settings.isFrontFace = false;
    settings.group = 1;
    return settings;
}

// Switches off the setup's own front, back and special textures and its saving, then adds the dirt
// pair; ApplyDirt stores the results in the texture cache itself.
void PlyfoldCleaningMode::SetupDirtTextures(PlyfoldPaintableSetup& setup, const engine::Color& start) {
    setup.frontface = false;
    setup.backface = false;
    setup.specialPaint = false;
    setup.saveLoad = false;
    setup.setupSettings.push_back(dirtSetup());
    setup.setupSettings.push_back(dirtBackSetup());
    setup.overridedColor = start;
}

// Without an entity the copy is still made, but with a null mesh and no materials. Whoever calls
// this must destroy the copy later, as a second call only overwrites the reference.
void PlyfoldCleaningMode::SetupPaintable(engine::GameObject* target) {
    PlyfoldAnimalEntity* entity = EntityOf(target);
    std::shared_ptr<engine::Mesh> mesh;
    engine::Renderer* model = entity ? GameUtils::GetModelRenderer(entity->rendererGO(), mesh) : nullptr;
    auto* copy = engine::GameObject::Create("Paintable");
    copy->set_layer(GlobalVar::Layers::PaintableLayer());
    auto* filter = copy->AddComponent<engine::MeshFilter>();
    filter->set_sharedMesh(mesh);
    auto* renderer = copy->AddComponent<engine::MeshRenderer>();
    if (model) renderer->set_sharedMaterials(model->sharedMaterials());
    renderer->set_shadowCastingMode(engine::ShadowCastingMode::Off);
    paintingTarget_ = copy;
}

engine::Task<void> PlyfoldCleaningMode::ApplyDirt(engine::GameObject* target) {
    progress.SetValue(0.0f);
    engine::Log::Debug("Apply Dirt");
    targetModel = target;
    PlyfoldAnimalEntity* entity = EntityOf(target);
    if (!entity) co_return;
    entity->dirt.SetValue(true);
    const std::string renderId = entity->RenderId();
    const std::string frontKey = FrontDirtCacheKey(renderId);
    const std::string backKey = BackDirtCacheKey(renderId);
    PlyfoldPainter* painter = plyfoldPainter.get();
    // A render id that cannot name the dirt copies gets no dirt at all.
    if (!painter || frontKey.empty() || backKey.empty()) co_return;

    SetupPaintable(target);
    painter->SetRenderTargetCustom(
        paintingTarget_.get(), renderId, [](PlyfoldPaintableSetup& setup) { SetupDirtTextures(setup, kTransparentBlack); }, true);
    // With no dirt tool the work still goes through: RandomDirt gets null, clears the textures and
    // stamps nothing.
    auto dirtTool = painter->GetPaintTool(dirtToolId);
    if (dirtTool) {
        painter->set_CurrentPaintTool(dirtTool);
        painter->SetToolEnable(dirtTool, true);
    }
    // Dirt lands wherever a splat falls, so the decal command's paint validation is off while it
    // stamps. The command's material exists once a decal brush has set it up.
    engine::Material* decalMaterial = DaubCommandDecal::Instance().Material;
    if (!decalMaterial && dirtTool && dirtTool->toolObject) {
        if (auto* decal = dirtTool->toolObject->GetComponentInChildren<PlyfoldPaintDecal>(true)) {
            decal->SetupCommandMaterial();
            decalMaterial = DaubCommandDecal::Instance().Material;
        }
    }
    if (decalMaterial) decalMaterial->EnableKeyword(PlyfoldShaderKeyword::Decal::DisablePaintValidation);
    // These two calls bracket the stamping and must stay paired; a return between them would leave
    // the other paintables disabled.
    painter->DisableOtherPaintable();
    RandomDirt(dirtTool ? dirtTool->toolObject.get() : nullptr);
    painter->RestoreOtherPaintable();

    co_await engine::NextFrame();
    // The material belongs to the one shared decal command, so a keyword left on would also lift
    // the validation from later decal strokes.
    if (decalMaterial) decalMaterial->DisableKeyword(PlyfoldShaderKeyword::Decal::DisablePaintValidation);

    // Read again from the reference, since the object may have gone during the awaited frame.
    engine::GameObject* copy = paintingTarget_.get();
    const auto [front, back] = PlyfoldPaintHelper::GetPaintableTextures(copy);
    // The painted textures belong to the copy that is destroyed below, so readable duplicates are
    // made first; the cache and the world material hold those. A side without a texture gives null
    // and is left out of the cache.
    std::shared_ptr<engine::Texture2D> frontCopy = front ? front->GetReadableCopy(false) : nullptr;
    std::shared_ptr<engine::Texture2D> backCopy = back ? back->GetReadableCopy(false) : nullptr;
    auto* cache = PlyfoldPaintableTextureCache::Instance();
    if (frontCopy) {
        frontCopy->set_name("frontCopy");
        cache->cache.Set(frontKey, frontCopy);
    }
    if (backCopy) {
        backCopy->set_name("backCopy");
        cache->cache.Set(backKey, backCopy);
    }
    std::shared_ptr<engine::Mesh> unused;
    if (engine::Renderer* world = GameUtils::GetModelRenderer(entity->rendererGO(), unused)) {
        if (auto material = world->material()) {
            material->EnableKeyword(kDirtKeyword);
            material->SetTexture(kDirtTex, frontCopy);
            material->SetTexture(kDirtBackTex, backCopy);
        }
    }
    painter->SetCurrentToolEnable(false);
    if (copy) engine::Destroy(copy);
    paintingTarget_ = nullptr;
}

// Clears the copy's textures, then makes dirtCount stamps at random surface points, each with a
// newly drawn decal texture. With filterTriangles off the predicate stays empty and the exposure
// map is not consulted.
void PlyfoldCleaningMode::RandomDirt(engine::GameObject* dirtToolObject) {
    engine::GameObject* copy = paintingTarget_.get();
    if (!copy) return;
    for (DaubPaintableTexture* texture : copy->GetComponentsInChildren<DaubPaintableTexture>(true)) texture->Clear();
    auto* filter = copy->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    CalculateSuitableTrianglesForDirt(*filter->sharedMesh(), copy->transform());
    RandomPointOnMesh::TrianglePredicate accept;
    if (filterTriangles)
        accept = [this](int k) {
            // A triangle missing from the map is refused too, which covers those skipped for
            // vertex indices out of range.
            const auto it = suitableTriangles.find(k);
            return it != suitableTriangles.end() && it->second;
        };
    PlyfoldHitScreen* hitScreen = dirtToolObject ? dirtToolObject->GetComponent<PlyfoldHitScreen>() : nullptr;
    for (int i = 0; i < dirtCount; ++i) {
        const RandomPointOnMesh::MeshPointData point = RandomPointOnMesh::GetRandomPointOnMesh(*filter, accept);
        const auto texture = RandomUtil::GetRandomElement(dirtTexList);
        if (!hitScreen) continue;
        // The decals get their texture before PaintDirt makes the stamp; a null pick leaves the
        // previous one in place.
        for (PlyfoldPaintDecal* decal : hitScreen->gameObject()->GetComponents<PlyfoldPaintDecal>())
            if (texture) decal->texture = texture;
        hitScreen->PaintDirt(point.pos, point.normal);
    }
}

// Casts one ray per triangle from its centre along the average of its three normals, against the
// paintable layer alone. A hit within kExposureRay means covered, a miss means open to dirt: a
// triangle on an inner leg with the other leg 0.3 units in front is refused, one on the back with
// nothing above it is accepted.
void PlyfoldCleaningMode::CalculateSuitableTrianglesForDirt(const engine::Mesh& mesh, const engine::Transform& transform) {
    suitableTriangles.clear();
    const std::vector<uint32_t> triangles = mesh.triangles();
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    auto& physics = engine::Engine::Current().physics();
    const int mask = 1 << GlobalVar::Layers::PaintableLayer();
    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const uint32_t a = triangles[k], b = triangles[k + 1], c = triangles[k + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        const glm::vec3 centre = transform.TransformPoint((vertices[a] + vertices[b] + vertices[c]) / 3.0f);
        glm::vec3 direction(0.0f);
        if (a < normals.size() && b < normals.size() && c < normals.size())
            direction = transform.TransformDirection((normals[a] + normals[b] + normals[c]) / 3.0f);
        engine::RaycastHit hit;
        // Keys are triangle numbers, not positions in the index list: k = 6 starts the third
        // triangle, key 2.
        suitableTriangles[static_cast<int>(k / 3)] = !physics.Raycast(engine::Ray(centre, direction), hit, kExposureRay, mask);
    }
}

// Two textures with 1000 and 800 masked pixels, of which 900 and 800 are clean, give 100 + 0 =
// 100.
int64_t PlyfoldCleaningMode::DirtyPixels(std::span<const PixelCount> counts) {
    int64_t dirty = 0;
    for (const PixelCount& c : counts) dirty += c.total - c.count;
    return dirty;
}

// For 1001 dirty pixels on two textures the share is 500, so with 501 left the progress is 500 /
// 500 = 1, and with none left 1001 / 500, about 2. With no counters the whole count is the share,
// which avoids an integer division by zero.
float PlyfoldCleaningMode::ComputeProgress(int64_t initDirtCount, int64_t dirtyNow, size_t counterCount) {
    const int64_t perTexture = counterCount == 0 ? initDirtCount : initDirtCount / static_cast<int64_t>(counterCount);
    // Whole-number sharing gives 0 below one dirty pixel per texture; dividing by it would give a
    // progress that is not a number, which the photo reward cannot scale by.
    const double divisor = perTexture > 0 ? static_cast<double>(perTexture) : 1.0;
    return static_cast<float>(static_cast<double>(initDirtCount - dirtyNow) / divisor);
}

// Resets the run's state, then sets up view, copy, painter and eraser. The counters come last
// because they need the textures that exist only after SetRenderTargetCustom.
void PlyfoldCleaningMode::StartCleaning(engine::GameObject* target) {
    progress.SetValue(0.0f);
    targetReached = false;
    OnCleanStarted.OnNext(CleaningResult{progress.Value()});
    targetModel = target;
    // -1 marks the baseline as still awaited; 0 would already pass for a valid one in
    // OnCountsRead.
    initDirtCount = -1;
    countersRead_.clear();

    PlyfoldPainter* painter = plyfoldPainter.get();
    if (!painter) return;
    if (ViewManager::Exists())
        ViewManager::Instance()->ShowCleaningBG(painter->PaintingCamera.get());
    if (CameraControl::Exists()) CameraControl::Instance()->SetActiveCamera(false);

    changeCounters.clear();
    SetupPaintable(target);
    PlyfoldAnimalEntity* entity = EntityOf(target);
    // The dirt textures start from the cached copies the material already shows, tinted white.
    painter->SetRenderTargetCustom(
        paintingTarget_.get(), entity ? entity->RenderId() : std::string(),
        [](PlyfoldPaintableSetup& setup) { SetupDirtTextures(setup, kOpaqueWhite); }, true);
    const auto [front, back] = PlyfoldPaintHelper::GetPaintableTextures(paintingTarget_.get());
    painter->SetCleaningMode();
    // The first cleaning panel that offers a touch pad supplies it; with none, StartPaint gets
    // null.
    engine::GameObject* touchPad = nullptr;
    for (auto* panel : engine::World::Current().FindObjectsOfType<CleaningPanel>()) {
        touchPad = panel->TouchPadGO();
        if (touchPad) break;
    }
    painter->StartPaint(touchPad);
    if (auto eraser = painter->GetPaintTool(cleanToolId)) {
        painter->SetToolEnable(eraser, true);
        painter->set_CurrentPaintTool(eraser);
        // The exchange takes the veto and empties the hit screen's function in one step. The hit
        // screen is remembered as well, so EndCleaning can restore it without asking the painter
        // for the tool again.
        if (auto* hitScreen = eraser->toolObject ? eraser->toolObject->GetComponent<PlyfoldHitScreen>() : nullptr) {
            eraserHitScreen_ = hitScreen;
            eraserVeto_ = std::exchange(hitScreen->ValidateRaycastHitFunc, nullptr);
        }
    }
    painter->SetPaintToolSize(rubberSize);
    if (front) SetChangeCounter(front);
    if (back) SetChangeCounter(back);
}

// A counter's index is its place in changeCounters and also its flag in countersRead_, so both
// lists must grow together and keep their order during a run.
void PlyfoldCleaningMode::SetChangeCounter(DaubPaintableTexture* texture) {
    engine::GameObject* copy = paintingTarget_.get();
    if (!copy || !texture) return;
    auto* counter = copy->AddComponent<DaubChangeCounter>();
    counter->set_PaintableTexture(texture);
    counter->color = kTransparentBlack;
    const size_t index = changeCounters.size();
    changeCounters.emplace_back(counter);
    countersRead_.resize(changeCounters.size(), false);
    // The handler captures references, not raw pointers, so a readback that arrives after the mode
    // has gone does nothing.
    engine::Ref<PlyfoldCleaningMode> self(this);
    engine::Ref<DaubChangeCounter> ref(counter);
    const auto token = counter->OnUpdated.Add([self, index] {
        if (self) self->OnCounterUpdated(index);
    });
    disposables_->Add(engine::rx::Disposable([ref, token] {
        if (ref) ref->OnUpdated.Remove(token);
    }));
}

// Gathers the last reading of each live counter, because one answer says nothing about the other
// texture.
void PlyfoldCleaningMode::OnCounterUpdated(size_t index) {
    std::vector<PixelCount> counts;
    for (const auto& counter : changeCounters)
        if (counter) counts.push_back({counter->total, counter->Count()});
    OnCounterRead(index, counts);
}

// With two counters, the front answering first gives {true, false} and stops here; the back's
// answer gives {true, true} and passes both counts on. Once the baseline stands, a single readback
// goes straight through.
void PlyfoldCleaningMode::OnCounterRead(size_t index, std::span<const PixelCount> counts) {
    if (countersRead_.size() < counts.size()) countersRead_.resize(counts.size(), false);
    if (index < countersRead_.size()) countersRead_[index] = true;
    // The counters read back independently: an initial count taken before every texture has
    // answered covers only some of the dirt, and the progress would then fall below zero.
    if (initDirtCount == -1)
        for (bool read : countersRead_)
            if (!read) return;
    OnCountsRead(counts);
}

void PlyfoldCleaningMode::OnCountsRead(std::span<const PixelCount> counts) {
    counterCount_ = counts.size();
    if (initDirtCount == -1) {
        initDirtCount = static_cast<int32_t>(DirtyPixels(counts));
        SorrelUtils::LogEvent("start_cleaning");
        return;
    }
    if (initDirtCount >= 0) OnCountChanged(counts);
}

// With the default 0.95, two textures and 1000 dirty pixels at the start, the divisor is 500, so
// the target is reached once more than 475 are wiped. The progress can go on rising after that:
// targetReached holds back only the event and the dirt removal.
void PlyfoldCleaningMode::OnCountChanged(std::span<const PixelCount> counts) {
    const int64_t now = DirtyPixels(counts);
    progress.SetValue(ComputeProgress(initDirtCount, now, counts.size()));
    if (progress.Value() > completePercentage && !targetReached) {
        OnCleanTargetReached.OnNext(CleaningResult{progress.Value()});
        targetReached = true;
        // The copy stands outside the animal's renderer object, so RemoveDirt does not reach it
        // and its keyword is turned off here.
        if (engine::GameObject* copy = paintingTarget_.get())
            if (auto* renderer = copy->GetComponent<engine::Renderer>())
                if (auto material = renderer->material()) material->DisableKeyword(kDirtKeyword);
        if (engine::GameObject* target = targetModel.get()) RemoveDirt(target->GetComponent<PlyfoldAnimalEntity>());
    }
}

// Undoes StartCleaning in full but keeps two values: the progress, which is still to be reported,
// and targetModel, which RestartCleaning needs.
void PlyfoldCleaningMode::EndCleaning() {
    if (engine::GameObject* copy = paintingTarget_.get()) engine::Destroy(copy);
    paintingTarget_ = nullptr;
    changeCounters.clear();
    countersRead_.clear();
    if (PlyfoldHitScreen* hitScreen = eraserHitScreen_.get()) hitScreen->ValidateRaycastHitFunc = std::move(eraserVeto_);
    eraserHitScreen_ = nullptr;
    eraserVeto_ = nullptr;
    if (PlyfoldPainter* painter = plyfoldPainter.get()) {
        if (const auto& tool = painter->CurrentPaintTool())
            if (tool->toolObject) tool->toolObject->SetActive(false);
        painter->EndPaint();
        painter->set_enabled(false);
    }
    if (ViewManager::Exists()) ViewManager::Instance()->ShowDefaultBG();
    if (CameraControl::Exists()) CameraControl::Instance()->SetActiveCamera(true);

    // Detaches the counter handlers. The composite is replaced because the next run needs one that
    // is not disposed.
    disposables_->Dispose();
    disposables_ = std::make_unique<engine::rx::CompositeDisposable>();
    // Does nothing if the target was reached, since OnCountChanged has by then cleared the dirt
    // flag.
    if (engine::GameObject* target = targetModel.get()) RemoveDirt(target->GetComponent<PlyfoldAnimalEntity>());
    OnCleanFinished.OnNext(CleaningResult{progress.Value()});

    // Two decimals, so 0.956 is reported as 0.96.
    const std::string text = engine::Format("{0:F2}", progress.Value());
    engine::Log::Debug("end_cleaning " + text);
    AnalyticsParameters parameters;
    parameters.Set("progress", text);
    SorrelUtils::LogEvent("end_cleaning", parameters);
}

// Listeners get OnCleanFinished with the old progress first, then OnCleanStarted with 0.
void PlyfoldCleaningMode::RestartCleaning() {
    EndCleaning();
    StartCleaning(targetModel.get());
}

void PlyfoldCleaningMode::RemoveDirt(PlyfoldAnimalEntity* entity) {
    if (!entity || !entity->dirt.Value()) return;
    engine::Log::Debug("Remove Dirt");
    entity->dirt.SetValue(false);
    auto* cache = PlyfoldPaintableTextureCache::Instance();
    // An id refused by DirtCacheKey gives an empty key, which is skipped.
    for (const std::string& key : {FrontDirtCacheKey(entity->RenderId()), BackDirtCacheKey(entity->RenderId())})
        if (!key.empty()) cache->DiscardTexture(key);
    if (engine::GameObject* rendererGO = entity->rendererGO()) {
        for (auto* renderer : rendererGO->GetComponentsInChildren<engine::Renderer>(true))
            if (auto material = renderer->material()) material->DisableKeyword(kDirtKeyword);
    }
}

// The check comes before the id is joined into a path. An empty result makes ApplyDirt stop and
// RemoveDirt skip the key.
std::string PlyfoldCleaningMode::DirtCacheKey(const std::string& renderId, bool front) {
    if (!RenderIdPolicy::Check(renderId, "cleaning dirt")) return {};
    const std::string name = front ? GetFrontDirtTexName(renderId) : GetBackDirtTexName(renderId);
    return PlyfoldPaintableTextureCache::Instance()->GetSaveTextureFullPath(name);
}

// The counter handlers are detached before the singleton itself is torn down.
void PlyfoldCleaningMode::Teardown() {
    disposables_->Dispose();
    Singleton<PlyfoldCleaningMode>::Teardown();
}

}  // namespace plyfold
