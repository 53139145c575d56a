#include "screens/PageTemplates.h"

#include "engine/assets/ObjectTemplate.h"
#include "app/UIResourceManager.h"
#include "app/bundles/AssetBundleManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "ui/View.h"
#include "ui/ViewPanel.h"

namespace plyfold {

// Page templates name their sprites by bundle path ("ui/frames/button_green"); an image looks
// only in the built-in content, where such a sprite never is, and would draw a plain white
// rectangle instead. The resource manager finds them in the bundles once, when the page is placed.
void PageTemplates::ResolveBundleSprites(engine::GameObject& page, const std::string& path) {
    std::vector<engine::Image*> images;
    page.GetComponentsInChildren(images, true);
    std::string missing;
    for (engine::Image* image : images) {
        const std::string& name = image->sprite();
        const size_t slash = name.rfind('/');
        if (slash == std::string::npos || image->spriteAsset()) continue;
        // The game's resource manager once its bundle is in (a page placed without content, as
        // in a test of the page alone, keeps its names).
        if (!UIResourceManager::Exists() && !AssetBundleManager::Instance().IsAssetBundleLoaded(name.substr(0, slash))) continue;
        if (auto sprite = UIResourceManager::Instance()->LoadSprite(name))
            image->set_spriteAsset(std::move(sprite));
        else
            missing += (missing.empty() ? "" : ", ") + image->sprite();
    }
    if (!missing.empty()) engine::Log::Warning("[PageTemplates] Sprites of " + path + " not in the content: " + missing);
}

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
        ResolveBundleSprites(*copy, path);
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
