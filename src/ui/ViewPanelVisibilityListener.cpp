/*
 * Ties a list of scene objects to the page on the same object: Start subscribes to its shown and
 * hidden events, and Teardown takes both handlers off again.
 */
#include "ui/ViewPanelVisibilityListener.h"

#include "engine/scene/GameObject.h"
#include "ui/ViewPanel.h"

namespace plyfold {

void ViewPanelVisibilityListener::Start() {
    ViewPanel* panel = GetComponent<ViewPanel>();
    viewPanel_ = panel;
    if (!panel) return;
    engine::Ref<ViewPanelVisibilityListener> self(this);
    shownToken_ = panel->ViewPanelShown.Add([self] {
        if (self) self->EnableTargets();
    });
    hiddenToken_ = panel->ViewPanelHidden.Add([self] {
        if (self) self->DisableTargets();
    });
}

void ViewPanelVisibilityListener::Teardown() {
    // Empty when Start found no page or the page has gone first; then there is nothing to remove.
    if (ViewPanel* panel = viewPanel_.get()) {
        panel->ViewPanelShown.Remove(shownToken_);
        panel->ViewPanelHidden.Remove(hiddenToken_);
    }
}

void ViewPanelVisibilityListener::EnableTargets() {
    for (const auto& target : targets)
        if (target) target->SetActive(true);
}

void ViewPanelVisibilityListener::DisableTargets() {
    for (const auto& target : targets)
        if (target) target->SetActive(false);
}

}  // namespace plyfold
