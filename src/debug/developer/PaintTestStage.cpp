#include "debug/developer/PaintTestStage.h"

#include "app/GlobalVar.h"
#include "engine/core/Log.h"
#include "painting/PlyfoldRenderManager.h"

namespace plyfold::devtools {
namespace {

void SetLayer(engine::GameObject& object, int layer) {
    object.set_layer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayer(*child->gameObject(), layer);
}

}  // namespace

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
    // The paint tools' rays look for the painting layer only, as they do in the game.
    SetLayer(*target, GlobalVar::Layers::PaintableLayer());
    if (!PlyfoldRenderManager::GetRenderData(renderId)) PlyfoldRenderManager::Instance()->AddNewRenderData(renderId);
    painter->SetRenderTarget(target.get(), renderId, false);
    // The paint files the last run saved under the render id come back with the target's setup.
    painter->StartPaint();
}

}  // namespace plyfold::devtools
