#include "debug/developer/PaintTestStage.h"

#include "engine/core/Log.h"
#include "painting/PlyfoldRenderManager.h"

namespace plyfold::devtools {

void PaintTestStage::Start() {
    for (const SliderParts& parts : sliders) {
        if (!parts.slider) continue;
        parts.slider->set_fillRect(parts.fill.get());
        parts.slider->set_handleRect(parts.handle.get());
    }
    if (!painter || !target || renderId.empty()) {
        engine::Log::Warning("[PaintTestStage] Nothing to paint: the scene names no painter or model.");
        return;
    }
    if (!PlyfoldRenderManager::GetRenderData(renderId)) PlyfoldRenderManager::Instance()->AddNewRenderData(renderId);
    painter->SetRenderTarget(target.get(), renderId, false);
    painter->StartPaint();
    // What the last run saved shows again.
    painter->LoadPaintable();
}

}  // namespace plyfold::devtools
