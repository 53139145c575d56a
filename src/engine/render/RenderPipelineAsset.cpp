/*
 * Keeps the process-wide pipeline asset and quality level. Choosing a level writes its preset's
 * shadow distance into the current asset, from which RenderShadowMap reads it, and then tells the
 * listeners. An asset set later keeps its own distance until a level is chosen again.
 */
#include "engine/render/RenderPipelineAsset.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {
// Guards the g_pipeline pointer only, not the asset's fields, the level or the listeners.
std::mutex g_mutex;
std::shared_ptr<RenderPipelineAsset> g_pipeline = std::make_shared<RenderPipelineAsset>();
int g_quality = 2;
// Shadow distances reach past the point the game's world camera looks at, which stands some 50
// units away at its default zoom and up to 250 when zoomed out.
constexpr QualityPreset kPresets[] = {{110.0f, 1024, "Low"}, {135.0f, 2048, "Medium"}, {160.0f, 2048, "High"}};
struct Listener {
    int token;
    std::function<void(int)> fn;
};
std::vector<Listener> g_listeners;
int g_nextToken = 1;
}  // namespace

std::shared_ptr<RenderPipelineAsset> GraphicsSettings::currentRenderPipeline() {
    // The caller gets its own reference, so the asset outlives a replacement made meanwhile.
    std::lock_guard lock(g_mutex);
    return g_pipeline;
}

void GraphicsSettings::SetCurrentRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
    std::lock_guard lock(g_mutex);
    g_pipeline = std::move(asset);
}

int QualitySettings::GetQualityLevel() { return g_quality; }

const QualityPreset& QualitySettings::preset(int index) {
    return kPresets[std::clamp(index, 0, presetCount() - 1)];
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    // With three presets, -1 becomes 0 and 7 becomes 2, each with a warning.
    int clamped = std::clamp(index, 0, presetCount() - 1);
    if (clamped != index) Log::Warning("[QualitySettings] No preset " + std::to_string(index));
    // Stored before the listeners run, so GetQualityLevel already gives them the new level. They
    // are called even when the level stays the same.
    g_quality = clamped;
    if (auto pipeline = GraphicsSettings::currentRenderPipeline()) pipeline->shadowDistance = preset(clamped).shadowDistance;
    auto listeners = g_listeners;  // a listener may remove itself
    for (auto& l : listeners) World::Guard("QualitySettings listener", nullptr, [&] { l.fn(clamped); });
}

int QualitySettings::AddLevelChangedListener(std::function<void(int)> listener) {
    int token = g_nextToken++;
    g_listeners.push_back({token, std::move(listener)});
    return token;
}

void QualitySettings::RemoveLevelChangedListener(int token) {
    std::erase_if(g_listeners, [token](const Listener& l) { return l.token == token; });
}

}  // namespace engine
