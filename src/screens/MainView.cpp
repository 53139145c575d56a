/*
 * Fills slot 0 of the view's page list from a template when nothing is there yet, and hands that
 * page out typed as the HUD page.
 */
#include "screens/MainView.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "screens/MainPagePanel.h"

namespace plyfold {

// The cast gives nullptr for an empty slot and also for a page of another type.
MainPagePanel* MainView::GetMainPagePanel() const { return dynamic_cast<MainPagePanel*>(GetPanel(0)); }

bool MainView::EnsurePage() {
    if (GetPanel(0)) return true;
    if (hudTemplate.empty()) return false;
    auto authored = engine::Resources::Load<engine::ObjectTemplate>(hudTemplate);
    if (!authored) {
        engine::Log::Error("[MainView] No HUD template " + hudTemplate);
        return false;
    }
    engine::GameObject* parent = hudParent ? hudParent.get() : gameObject();
    engine::GameObject* page = engine::Instantiate(*authored, &parent->transform());
    auto* panel = page ? page->GetComponent<ViewPanel>() : nullptr;
    if (!panel) {
        engine::Log::Error("[MainView] The HUD template " + hudTemplate + " has no page at its root");
        return false;
    }
    // Only an empty list is grown, so a longer authored list keeps its other entries.
    if (ViewPanels.empty()) ViewPanels.resize(1);
    ViewPanels[0] = panel;
    return true;
}

}  // namespace plyfold
