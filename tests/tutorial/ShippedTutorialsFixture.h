#pragma once

// The game's own main scene on GL from a played save, with the tutorials that scene ships (read
// from its "TutorialManager" object, so a tutorial file added to either list is picked up) and
// the way a player reaches each page a tutorial works on: a path's first name is the page.
#include "app/startup/OnScreenStartupTest.h"

#include "animals/PlyfoldAnimalController.h"
#include "economy/PowerupRewardManager.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "camera/SelectionControl.h"
#include "engine/scene/FindGameObject.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "modes/AnimalSelectedPanel.h"
#include "modes/DecorationController.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "modes/PlyfoldCleaningMode.h"
#include "screens/GameView.h"
#include "screens/InGameItemCollectPanel.h"
#include "screens/PopupViewController.h"
#include "screens/PowerupRewardCollectorCell.h"
#include "screens/PowerupRewardCollectorCellContainer.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"
#include "ui/ViewPanel.h"
#include "world/PlyfoldPowerupRewardVisualController.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace shipped_tutorials {

struct ShippedTutorial {
    std::string path;  // resource path, as the scene lists it
    bool dynamic = false;
};

class ShippedTutorialsTest : public startup_tests::OnScreenStartupTest {
protected:
    // Every list the scene's tutorial manager reads its files from.
    static std::vector<ShippedTutorial> Shipped() {
        std::vector<ShippedTutorial> out;
        plyfold::TutorialManager* manager = plyfold::TutorialManager::Instance();
        if (!manager) return out;
        for (const auto& path : manager->tutorialAssets) out.push_back({path, false});
        for (const auto& path : manager->dynamicTutorialAssets) out.push_back({path, true});
        return out;
    }

    static plyfold::DecorationController* Deco() { return plyfold::DecorationController::Instance(); }
    static plyfold::DecorationViewController* DecoController() {
        return plyfold::ViewManager::Instance()->GetViewController<plyfold::DecorationView, plyfold::DecorationViewController>();
    }
    static plyfold::PopupViewController* Popups() { return plyfold::ViewManager::Instance()->GetPopupViewController(); }
    static plyfold::PlyfoldAnimalEntity* SomeAnimal() {
        auto animals = plyfold::PlyfoldAnimalController::Instance()->GetPlyfoldAnimalEntityList();
        return animals.empty() ? nullptr : animals.front();
    }
    // A tap at the centre of the named object, as the player's finger gives it.
    bool TapNamed(const std::string& path) {
        engine::GameObject* found = engine::FindGameObject(path);
        if (!found || !found->GetComponent<engine::Button>()) return false;
        TapAt(Centre(*found));
        return true;
    }
    // A row of a page's table, tapped.
    bool TapRow(const std::string& tablePath, int row) {
        engine::GameObject* found = engine::FindGameObject(tablePath);
        auto* table = found ? found->GetComponent<plyfold::UIElementTableViewController>() : nullptr;
        auto* cell = table ? table->GetCellAt(row) : nullptr;
        if (!cell) return false;
        TapAt(Centre(*cell->gameObject()));
        return true;
    }
    void TapAt(glm::vec2 at) { testing_support::PointerScript(engine(), 1.0 / 30).Press(0.0, 1, at).Release(0.05, 1, at).Run(2); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(1.0 / 30);
    }
    // The page stands on the screen, its show tween done, ready for taps.
    static bool Showing(const std::string& page) {
        engine::GameObject* found = engine::FindGameObject(page);
        plyfold::ViewPanel* panel = found ? found->GetComponent<plyfold::ViewPanel>() : nullptr;
        return panel && panel->IsShowing() && panel->IsTweenComplete();
    }
    // The world's pickup of that power-up, if one is there.
    static std::shared_ptr<plyfold::PowerupRewardVisualData> Pickup(const std::string& id) {
        for (const auto& record : plyfold::PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas)
            if (record && record->rewardId == id) return record;
        return nullptr;
    }
    // The power-up's timer runs out now, as after its whole interval; true once its pickup has landed.
    bool SpawnPickup(const std::string& id) {
        plyfold::PowerupRewardManager::Instance()->DebugInstantCompleteTimer(id);
        Frame(1.0 / 30);
        std::shared_ptr<plyfold::PowerupRewardVisualData> record = Pickup(id);
        if (!record || !RunUntil([&] { return record->ready.Value(); }, 5)) return false;
        Frame(1.0 / 30);
        return true;
    }
    // The pickup's world marker, tapped as the player does.
    bool TapPickupMarker(const std::string& id) {
        std::shared_ptr<plyfold::PowerupRewardVisualData> record = Pickup(id);
        auto* view = engine::FindObjectOfType<plyfold::GameView>();
        auto* page = view ? view->GetInGameItemCollectPanel() : nullptr;
        auto* markers = page ? page->powerupCollectorList.get() : nullptr;
        const int index = markers && record ? markers->IndexOf(record) : -1;
        auto* marker = index < 0 ? nullptr : markers->GetCell<plyfold::PowerupRewardCollectorCell>(index);
        if (!marker || marker->buttons.empty() || !marker->buttons[0]) return false;
        marker->buttons[0]->Press();
        return true;
    }
    // A photo mission's dirt on an animal, its marker tapped.
    bool TapDirtMarker() { return SpawnPickup("photoMission") && TapPickupMarker("photoMission"); }

    // How the player comes to each page, and how they leave it again.
    struct Route {
        std::function<bool(ShippedTutorialsTest&)> open;
        std::function<void(ShippedTutorialsTest&)> close;
    };
    static const std::map<std::string, Route>& Routes() {
        static const std::map<std::string, Route> routes = [] {
            std::map<std::string, Route> r;
            const auto leaveDeco = [](ShippedTutorialsTest& t) {
                Deco()->EndDecoration();
                t.Frames(20);
            };
            const auto closePopups = [](ShippedTutorialsTest& t) {
                for (int i = 0; i < 5 && Popups()->CanGoBack(); ++i) {
                    Popups()->GoBack();
                    t.Frames(15);
                }
            };
            const auto hud = [closePopups](const std::string& button, const std::string& page) {
                return Route{[button, page](ShippedTutorialsTest& t) {
                                 if (!t.TapNamed(button)) return false;
                                 return t.RunUntil([&] { return Showing(page); }, 5);
                             },
                             closePopups};
            };
            // Picked from the island in decoration mode.
            const auto pickAnimal = [](ShippedTutorialsTest& t) {
                plyfold::PlyfoldAnimalEntity* animal = SomeAnimal();
                if (!animal) return false;
                Deco()->StartDecoration();
                t.Frames(20);
                plyfold::SelectionControl::SelectSceneObject(animal->gameObject());
                return t.RunUntil([&] { return Showing("AnimalSelectedPanel"); }, 5);
            };
            r["CleaningPanel"] = {[](ShippedTutorialsTest& t) {
                                      return t.TapDirtMarker() && t.RunUntil([&] { return Showing("CleaningPanel"); }, 5);
                                  },
                                  [](ShippedTutorialsTest& t) {
                                      plyfold::PlyfoldCleaningMode::Instance()->EndCleaning();
                                      t.Frames(20);
                                  }};
            r["AnimalSelectedPanel"] = {pickAnimal, leaveDeco};
            r["AnimalCustomizationPanel"] = {[pickAnimal](ShippedTutorialsTest& t) {
                                                 if (!pickAnimal(t)) return false;
                                                 t.Frames(30);  // the camera settles on the animal
                                                 if (!t.TapNamed("AnimalSelectedPanel/Bar/EditButton")) return false;
                                                 return t.RunUntil([&] { return Showing("AnimalCustomizationPanel"); }, 10);
                                             },
                                             [](ShippedTutorialsTest& t) {
                                                 if (auto* controller = DecoController()) controller->ExitPainting();
                                                 t.Frames(20);
                                                 Deco()->EndDecoration();
                                                 t.Frames(20);
                                             }};
            r["SelectDecoPanel"] = {[](ShippedTutorialsTest& t) {
                                        Deco()->StartDecoration();
                                        return t.RunUntil([&] { return Showing("SelectDecoPanel"); }, 5);
                                    },
                                    leaveDeco};
            r["QuestPopupPanel"] = hud("QuestButton", "QuestPopupPanel");
            r["AchievementPopupPanel"] = hud("AchievementButton", "AchievementPopupPanel");
            r["ExplorationPanel"] = hud("ExplorationButton", "ExplorationPanel");
            r["ExplorationDetailPanel"] = {[](ShippedTutorialsTest& t) {
                                               if (!t.TapNamed("ExplorationButton") || !t.RunUntil([&] { return Showing("ExplorationPanel"); }, 5))
                                                   return false;
                                               if (!t.TapRow("ExplorationPanel/Frame/Areas", 0)) return false;
                                               return t.RunUntil([&] { return Showing("ExplorationDetailPanel"); }, 5);
                                           },
                                           closePopups};
            // Pickups that land in the world: their tours start as they come.
            for (const char* id : {"treasureShip", "crane"})
                r[std::string("pickup:") + id] = {[id](ShippedTutorialsTest& t) { return t.SpawnPickup(id); },
                                                  [](ShippedTutorialsTest&) {}};
            return r;
        }();
        return routes;
    }
    // The page a scene path lies on: its first name.
    static std::string PageOf(const std::string& path) {
        const size_t start = path.starts_with('/') ? 1 : 0;
        return path.substr(start, path.find('/', start) - start);
    }
};

}  // namespace shipped_tutorials
