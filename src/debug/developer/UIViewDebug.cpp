/*
 * Builds the UI submenu and carries out its commands. Init adds one button per view found under
 * the view manager, plus one that flips all canvases. Each view button captures the label it is
 * listed under, so a press changes the view and then rewrites that text in place.
 */
#include "debug/developer/UIViewDebug.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/View.h"
#include "ui/ViewManager.h"

#include <cmath>

namespace plyfold::devtools {

namespace {

float Alpha(View& view) {
    engine::CanvasGroup* group = view.CanvasGroup();
    // A view without a canvas group reads as 0 and shows as such in its label.
    return group ? group->alpha() : 0.f;
}

std::string ViewLabel(View& view) { return engine::Format("{0} {1}", view.gameObject()->name(), Alpha(view)); }

}  // namespace

void UIViewDebug::Init() {
    if (!ViewManager::Exists()) return;
    for (View* view : ViewManager::Instance()->gameObject()->GetComponentsInChildren<View>()) {
        SharedLabel label = MakeLabel(ViewLabel(*view));
        StringWrappers[view] = label;
        // The button can outlive its view, so it keeps a Ref and checks it on each press instead
        // of holding the raw pointer.
        engine::Ref<View> target(view);
        AddMenuButton([target, label] {
            View* alive = target.get();
            if (!alive) return;
            // Adding 1 modulo 2 swaps the two ends: 1 becomes 0 and 0 becomes 1.
            if (engine::CanvasGroup* group = alive->CanvasGroup())
                group->set_alpha(std::fmod(group->alpha() + 1.f, 2.f));
            label->value = ViewLabel(*alive);
        }, label);
    }
    AddMenuButton([this] { ToggleAllCanvases(); }, "Disabled All Canvas");
}

void UIViewDebug::ToggleAllCanvases() {
    enableUI = !enableUI;
    if (!enableUI) {
        disabledCanvas.clear();
        for (engine::Canvas* canvas : engine::World::Current().FindObjectsOfType<engine::Canvas>(true)) {
            // Canvases that are already off are not recorded, so switching back on leaves them
            // off.
            if (!canvas->enabled()) continue;
            disabledCanvas.emplace_back(canvas);
            canvas->set_enabled(false);
        }
        return;
    }
    for (const auto& kept : disabledCanvas)
        if (engine::Canvas* canvas = kept.get()) canvas->set_enabled(true);
    disabledCanvas.clear();
}

}  // namespace plyfold::devtools
