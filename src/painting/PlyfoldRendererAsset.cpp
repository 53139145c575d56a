#include "painting/PlyfoldRendererAsset.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ScriptableRenderer.h"

namespace plyfold {

std::shared_ptr<engine::ScriptableRenderer> PlyfoldRendererAsset::Load() {
    auto text = engine::Resources::Load<engine::TextAsset>(kPath);
    if (!text) {
        engine::Log::Warning(std::string("[PlyfoldRendererAsset] No renderer at ") + kPath);
        return nullptr;
    }
    return engine::ScriptableRenderer::Load(text->text(), kPath);
}

void PlyfoldRendererAsset::InstallIntoCurrentPipeline() {
    auto pipeline = engine::GraphicsSettings::currentRenderPipeline();
    if (!pipeline || pipeline->scriptableRenderer) return;
    pipeline->scriptableRenderer = Load();
}

}  // namespace plyfold
