/*
 * Adds two buttons: one backdates the started explorations in the save and announces each change,
 * the other toggles a collectable flag. The actions fetch the managers when pressed, not when
 * registered.
 */
#include "debug/developer/DebugExploration.h"

#include "data/GameSaveManager.h"
#include "engine/core/DateTime.h"
#include "world/ExplorationData.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/PlyfoldExplorationManager.h"

namespace plyfold::devtools {

namespace {

std::string UnlockLabel(bool on) { return std::string("Unlock \nCollectable ") + (on ? "True" : "False"); }

}  // namespace

void DebugExploration::Init() {
    AddMenuButton([] {
        PlyfoldExplorationManager* explorations = PlyfoldExplorationManager::Instance();
        for (auto& [area, data] : GameSaveManager::Instance().gameSave->explorationData.explorationData) {
            if (!data || data->state == ExplorationState::Idle) continue;
            // Started at the earliest date, every duration has passed.
            data->startTime = engine::DateTime::MinValue;
            explorations->OnExplorationDataUpdated.OnNext(data);
        }
        // Saved once after the loop, so all changed start times are written together.
        GameSaveManager::Instance().Save();
    }, "Finish All");
    SharedLabel unlock = MakeLabel(UnlockLabel(PlyfoldCollectableManager::Instance()->DebugUnlockCollectable));
    AddMenuButton([unlock] {
        PlyfoldCollectableManager* collectables = PlyfoldCollectableManager::Instance();
        collectables->DebugUnlockCollectable = !collectables->DebugUnlockCollectable;
        // The menu item was registered with this same label, so writing its value changes the
        // button's text without registering it again.
        unlock->value = UnlockLabel(collectables->DebugUnlockCollectable);
    }, unlock);
}

}  // namespace plyfold::devtools
