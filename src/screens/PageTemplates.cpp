#include "screens/PageTemplates.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/View.h"
#include "ui/ViewPanel.h"

namespace plyfold {

void PageTemplates::Fill(View& view, const std::vector<std::string>& templatePaths) {
    if (templatePaths.size() > view.ViewPanels.size()) view.ViewPanels.resize(templatePaths.size());
    for (size_t id = 0; id < templatePaths.size(); ++id) {
        const std::string& path = templatePaths[id];
        if (path.empty() || view.ViewPanels[id]) continue;
        auto page = engine::Resources::Load<engine::ObjectTemplate>(path);
        if (!page) {
            engine::Log::Error("[PageTemplates] No page template " + path);
            continue;
        }
        engine::GameObject* copy = engine::Instantiate(*page, &view.transform());
        ViewPanel* panel = copy ? copy->GetComponent<ViewPanel>() : nullptr;
        if (!panel) {
            engine::Log::Error("[PageTemplates] The template " + path + " holds no page");
            if (copy) engine::DestroyImmediate(copy);
            continue;
        }
        panel->pageId = static_cast<int>(id);
        // A placed page waits hidden until it is shown: templates may be authored visible, and a
        // page nobody opens (the terms page of a player who accepted them) must neither stand on
        // screen nor take the taps meant for the layers below it.
        if (!panel->IsShowing()) {
            panel->SetCanvasAlpha(0.0f);
            panel->SetCanvasInteractable(false);
            panel->SetCanvasBlocksRaycasts(false);
        }
        view.ViewPanels[id] = panel;
    }
}

}  // namespace plyfold
