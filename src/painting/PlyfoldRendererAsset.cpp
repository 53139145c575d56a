/*
 * Loads renderer descriptions from text resources and attaches them to pipeline assets, either by
 * filling the current pipeline's empty renderer slot or by building a separate pipeline for icons.
 */
#include "painting/PlyfoldRendererAsset.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRenderer.h"

namespace plyfold {

namespace {
std::shared_ptr<engine::ScriptableRenderer> LoadRenderer(const char* path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Warning(std::string("[PlyfoldRendererAsset] No renderer at ") + path);
        return nullptr;
    }
    return engine::ScriptableRenderer::Load(text->text(), path);
}
}  // namespace

std::shared_ptr<engine::ScriptableRenderer> PlyfoldRendererAsset::Load() { return LoadRenderer(kPath); }

std::shared_ptr<engine::RenderPipelineAsset> PlyfoldRendererAsset::LoadIconPipeline(const char* path) {
    auto renderer = LoadRenderer(path);
    if (!renderer) return nullptr;
    auto pipeline = std::make_shared<engine::RenderPipelineAsset>();
    // Copies the settings by value into the new asset, so setting the renderer below leaves the
    // current pipeline's own renderer in place.
    if (auto current = engine::GraphicsSettings::currentRenderPipeline()) *pipeline = *current;
    pipeline->scriptableRenderer = std::move(renderer);
    return pipeline;
}

void PlyfoldRendererAsset::InstallIntoCurrentPipeline() {
    auto pipeline = engine::GraphicsSettings::currentRenderPipeline();
    // A renderer already present is kept, so repeated calls change nothing. After a failed load
    // the slot is still empty and the next call tries again.
    if (!pipeline || pipeline->scriptableRenderer) return;
    pipeline->scriptableRenderer = Load();
}

}  // namespace plyfold
