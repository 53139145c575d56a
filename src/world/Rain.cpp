#include "world/Rain.h"

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "screens/GameView.h"
#include "screens/GameViewController.h"
#include "ui/ViewManager.h"

namespace plyfold {

void Rain::StartEffect() {
    // The drops have no fade-back: they dry where they are, and the next rain starts them again.
    LerpFloat(rainDropMaterial.asset, "_RainAmount", 0.0f, 0.2f, rainDropLerpDuration, false);
    LerpColor(darkenScreenMaterial.asset, "_BaseColor", engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 0.25f},
              darkenScreenLerpDuration, true);

    // The world HUD's overlays grey with the sky.
    if (!ViewManager::Exists()) return;
    GameViewController* controller = ViewManager::Instance()->GetGameViewController();
    GameView* view = controller ? controller->GetView() : nullptr;
    if (!view) return;
    for (engine::Image* image : {view->topOverlay.get(), view->bottomOverlay.get()}) {
        if (!image) continue;
        engine::Ref<engine::Image> ref(image);
        LerpColor(
            image, [ref] { return ref ? ref->color() : engine::Color{}; },
            [ref](const engine::Color& value) {
                if (ref) ref->set_color(value);
            },
            engine::Color{1, 1, 1, 1}, engine::Color{0.5f, 0.5f, 0.5f, 1}, darkenScreenLerpDuration, true);
    }
}

}  // namespace plyfold
