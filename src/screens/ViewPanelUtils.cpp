/*
 * Picks the button that stands for closing a page by trying candidates in order and taking the
 * first one active in the hierarchy. Reward pages and the page named "MsgPopupPanel" have their
 * own order; whatever finds no active candidate ends at the page's close button reference.
 */
#include "screens/ViewPanelUtils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/RewardPopupPanel.h"
#include "ui/ViewPanel.h"

namespace plyfold {
namespace {

engine::Button* Active(engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() ? button : nullptr;
}

// A page with fewer buttons than the index gives nullptr, just like an inactive button.
engine::Button* PanelButton(ViewPanel& panel, size_t index) {
    return index < panel.panelButtons.size() ? Active(panel.panelButtons[index].get()) : nullptr;
}

}  // namespace

engine::Button* ViewPanelUtils::GetActiveCloseButton(ViewPanel* panel) {
    if (!panel) return nullptr;
    // A reward page may hide its close button until the rewards are taken: its confirm button
    // closes it then.
    if (dynamic_cast<RewardPopupPanel*>(panel)) {
        if (auto* close = Active(panel->closeButton.get())) return close;
        if (auto* confirm = PanelButton(*panel, 1)) return confirm;
        return panel->closeButton.get();
    }
    // Matched by object name, not by class, so renaming the page object changes which button
    // answers.
    if (panel->name() == "MsgPopupPanel") {
        if (auto* close = Active(panel->closeButton.get())) return close;
        if (auto* second = PanelButton(*panel, 1)) return second;
        if (auto* first = PanelButton(*panel, 0)) return first;
    }
    return panel->closeButton.get();
}

}  // namespace plyfold
