#include "modes/PlyfoldCleaningMode.h"

#include "animals/PlyfoldAnimalEntity.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/RenderIdPolicy.h"
#include "services/SorrelUtils.h"

namespace plyfold {

namespace {
constexpr const char* kDirtKeyword = "_PLYFOLD_DIRT";
}  // namespace

int64_t PlyfoldCleaningMode::DirtyPixels(std::span<const PixelCount> counts) {
    int64_t dirty = 0;
    for (const PixelCount& c : counts) dirty += c.total - c.count;
    return dirty;
}

float PlyfoldCleaningMode::ComputeProgress(int64_t initDirtCount, int64_t dirtyNow, size_t counterCount) {
    const int64_t perTexture = counterCount == 0 ? initDirtCount : initDirtCount / static_cast<int64_t>(counterCount);
    // Whole-number sharing gives 0 below one dirty pixel per texture; dividing by it would give a
    // progress that is not a number, which the photo reward cannot scale by.
    const double divisor = perTexture > 0 ? static_cast<double>(perTexture) : 1.0;
    return static_cast<float>(static_cast<double>(initDirtCount - dirtyNow) / divisor);
}

void PlyfoldCleaningMode::StartCleaning(engine::GameObject* target) {
    progress.SetValue(0.0f);
    targetReached = false;
    OnCleanStarted.OnNext(CleaningResult{progress.Value()});
    targetModel = target;
    initDirtCount = -1;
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

void PlyfoldCleaningMode::OnCountChanged(std::span<const PixelCount> counts) {
    const int64_t now = DirtyPixels(counts);
    progress.SetValue(ComputeProgress(initDirtCount, now, counts.size()));
    if (progress.Value() > completePercentage && !targetReached) {
        OnCleanTargetReached.OnNext(CleaningResult{progress.Value()});
        targetReached = true;
        if (engine::GameObject* copy = paintingTarget_.get())
            if (auto* renderer = copy->GetComponent<engine::Renderer>())
                if (auto material = renderer->material()) material->DisableKeyword(kDirtKeyword);
        if (engine::GameObject* target = targetModel.get()) RemoveDirt(target->GetComponent<PlyfoldAnimalEntity>());
    }
}

void PlyfoldCleaningMode::EndCleaning() {
    if (engine::GameObject* copy = paintingTarget_.get()) engine::Destroy(copy);
    paintingTarget_ = nullptr;

    disposables_->Dispose();
    disposables_ = std::make_unique<engine::rx::CompositeDisposable>();
    if (engine::GameObject* target = targetModel.get()) RemoveDirt(target->GetComponent<PlyfoldAnimalEntity>());
    OnCleanFinished.OnNext(CleaningResult{progress.Value()});

    const std::string text = engine::Format("{0:F2}", progress.Value());
    engine::Log::Debug("end_cleaning " + text);
    AnalyticsParameters parameters;
    parameters.Set("progress", text);
    SorrelUtils::LogEvent("end_cleaning", parameters);
}

void PlyfoldCleaningMode::RestartCleaning() {
    EndCleaning();
    StartCleaning(targetModel.get());
}

void PlyfoldCleaningMode::RemoveDirt(PlyfoldAnimalEntity* entity) {
    if (!entity || !entity->dirt.Value()) return;
    engine::Log::Debug("Remove Dirt");
    entity->dirt.SetValue(false);
    auto* cache = PlyfoldPaintableTextureCache::Instance();
    for (const std::string& key : {FrontDirtCacheKey(entity->RenderId()), BackDirtCacheKey(entity->RenderId())})
        if (!key.empty()) cache->DiscardTexture(key);
    if (engine::GameObject* rendererGO = entity->rendererGO()) {
        for (auto* renderer : rendererGO->GetComponentsInChildren<engine::Renderer>(true))
            if (auto material = renderer->material()) material->DisableKeyword(kDirtKeyword);
    }
}

std::string PlyfoldCleaningMode::DirtCacheKey(const std::string& renderId, bool front) {
    if (!RenderIdPolicy::Check(renderId, "cleaning dirt")) return {};
    const std::string name = front ? GetFrontDirtTexName(renderId) : GetBackDirtTexName(renderId);
    return PlyfoldPaintableTextureCache::Instance()->GetSaveTextureFullPath(name);
}

void PlyfoldCleaningMode::Teardown() {
    disposables_->Dispose();
    Singleton<PlyfoldCleaningMode>::Teardown();
}

}  // namespace plyfold
