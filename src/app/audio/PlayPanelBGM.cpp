/*
 * Ties music to a panel's shown and hidden events, subscribing on creation and unsubscribing on
 * teardown.
 */
#include "app/audio/PlayPanelBGM.h"

#include "engine/scene/GameObject.h"
#include "ui/ViewPanel.h"

namespace plyfold {

void PlayPanelBGM::OnCreated() {
    PlayBGM::OnCreated();
    ViewPanel* panel = GetComponent<ViewPanel>();
    // Without a panel beside it, nothing is subscribed and page events start no music.
    if (!panel) return;
    panel_ = panel;
    engine::Ref<PlayPanelBGM> self(this);
    shownToken_ = panel->ViewPanelShown.Add(
        [self] {
            if (self) self->HandleOnPanelShown();
        },
        "PlayPanelBGM.HandleOnPanelShown");
    hiddenToken_ = panel->ViewPanelHidden.Add(
        [self] {
            if (self) self->HandleOnViewPanelHidden();
        },
        "PlayPanelBGM.HandleOnViewPanelHidden");
}

void PlayPanelBGM::Teardown() {
    // The panel may be gone before this component, so it is looked up through the Ref.
    if (ViewPanel* panel = panel_.get()) {
        panel->ViewPanelShown.Remove(shownToken_);
        panel->ViewPanelHidden.Remove(hiddenToken_);
    }
    PlayBGM::Teardown();
}

void PlayPanelBGM::HandleOnPanelShown() {
    // Stopping first keeps a page shown twice from layering its music; it also happens when no
    // setup is named.
    Stop();
    if (!bgm.empty()) Play(bgm, true);
}

void PlayPanelBGM::HandleOnViewPanelHidden() {
    if (!bgm.empty()) Stop();
}

}  // namespace plyfold
