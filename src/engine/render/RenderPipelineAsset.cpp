#include "engine/render/RenderPipelineAsset.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::shared_ptr<RenderPipelineAsset> g_pipeline = std::make_shared<RenderPipelineAsset>();
int g_quality = 2;
}  // namespace

std::shared_ptr<RenderPipelineAsset> GraphicsSettings::currentRenderPipeline() {
    std::lock_guard lock(g_mutex);
    return g_pipeline;
}

void GraphicsSettings::SetCurrentRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
    std::lock_guard lock(g_mutex);
    g_pipeline = std::move(asset);
}

int QualitySettings::GetQualityLevel() { return g_quality; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;  // the null renderer has nothing to rebuild
    int clamped = std::clamp(index, 0, presetCount() - 1);
    if (clamped != index) Log::Warning("[QualitySettings] No preset " + std::to_string(index));
    g_quality = clamped;
}

}  // namespace engine
