/*
 * Lists the exploration areas as table rows, each showing its lock, its animals and its countdown,
 * and reports a tapped row together with the area's saved record. Row numbers are indexes into the
 * list AreaList builds, so drawing, clicks and data updates agree on which area a row means.
 * Initialize hooks up the table and the manager; from then on a row is drawn through
 * OnAreaCellSetup, which picks the locked, exploring or idle look from the config and the saved
 * record. An exploring row also owns a countdown that updates its bar and text until the time is
 * up.
 */
#include "screens/ExplorationPanel.h"

#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/DeviceTimeManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/DateTime.h"
#include "screens/ExplorationAreaTableCell.h"
#include "screens/PlyfoldSelectList.h"
#include "ui/Countdown.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementTableCell.h"
#include "world/ExplorationData.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/config/ExplorationAreaConfig.h"
#include "world/config/ExplorationOptionConfig.h"

namespace plyfold {

namespace {

// Row slots.
constexpr int kNameText = 0;
constexpr int kTimeText = 1;
constexpr int kLockText = 2;
constexpr int kAreaIcon = 0;
constexpr int kLockIcon = 1;
constexpr int kStateSwitch = 0;
// Texts, icons and switches are numbered separately, so each group starts again at 0. This switch
// takes a percentage from 0 to 100 rather than a state.
constexpr int kTimeBarSwitch = 1;
constexpr int kLockSwitch = 2;
// Animal slot cell switch 0.
constexpr int kSlotUnavailable = 0;
constexpr int kSlotEmpty = 1;
constexpr int kSlotFilled = 2;

// Gives null for an area with no saved record; callers treat that like an area that is not
// exploring.
std::shared_ptr<ExplorationData> SavedRecord(const std::string& areaId) {
    auto* found = PlyfoldExplorationManager::explorationData().explorationData.find(areaId);
    return found ? *found : nullptr;
}

}  // namespace

// An empty id means the area has no condition. Without a condition manager, areas count as
// unlocked too.
bool ExplorationPanel::IsUnlocked(const std::string& unlockId) {
    if (unlockId.empty()) return true;
    UnlockConditionManager* conditions = UnlockConditionManager::Instance();
    return !conditions || conditions->CheckUnlockCondition(unlockId, "", true);
}

// Filled on first use and kept. The pointers refer to entries inside the game config, so they hold
// only while that config collection stays in place.
const std::vector<const ExplorationAreaConfig*>& ExplorationPanel::AreaList() {
    if (!areaConfig_.empty()) return areaConfig_;
    for (const ExplorationAreaConfig& area : GameConfigManager::Instance().explorationConfig) areaConfig_.push_back(&area);
    return areaConfig_;
}

void ExplorationPanel::ClickArea(int row) {
    const auto& areas = AreaList();
    if (row < 0 || row >= static_cast<int>(areas.size())) return;
    const ExplorationAreaConfig* area = areas[static_cast<size_t>(row)];
    areaClicked_.OnNext({area, SavedRecord(area->id)});
}

void ExplorationPanel::Initialize() {
    ViewPanel::Initialize();
    engine::Ref<ExplorationPanel> self(this);
    if (UIElementTableViewController* table = verticalTableViewController.get()) {
        table->Initialize();
        // Subscribed before the first ReloadCell below, so that row setups raised by that load are
        // heard.
        Disposable().Add(table->OnCellSetupAsObservable().Subscribe([self](const std::pair<int, UIElementTableCell*>& setup) {
            if (self) self->OnAreaCellSetup(setup.first, setup.second);
        }));
        // The button index is ignored: whichever button of a row is pressed, the click counts for
        // its area.
        auto token = table->onCellButtonClick.Add([self](int row, int) {
            if (self) self->ClickArea(row);
        });
        engine::Ref<UIElementTableViewController> tableRef(table);
        // Add returns a token rather than a disposable, so removal is wrapped in one to end along
        // with the other subscriptions. The table is checked first because it may be gone by then.
        Disposable().Add(engine::rx::Disposable([tableRef, token] {
            if (tableRef) tableRef->onCellButtonClick.Remove(token);
        }));
        table->SetNumOfCell(static_cast<int>(AreaList().size()));
        table->ReloadCell();
    }
    if (PlyfoldExplorationManager* manager = PlyfoldExplorationManager::Instance())
        Disposable().Add(manager->OnExplorationDataUpdated.Subscribe([self](const std::shared_ptr<ExplorationData>& data) {
            if (self && data) self->OnExplorationDataUpdated(*data);
        }));
}

void ExplorationPanel::Refresh() {
    if (UIElementTableViewController* table = verticalTableViewController.get()) table->UpdateAllCell();
}

void ExplorationPanel::OnTweenShowStart() {
    ViewPanel::OnTweenShowStart();
    if (DeviceTimeManager* clock = DeviceTimeManager::Instance()) clock->QueryDeviceTimeInSecond();
    Refresh();
}

void ExplorationPanel::OnTweenHideStart() {
    ViewPanel::OnTweenHideStart();
    if (UIElementTableViewController* table = verticalTableViewController.get()) table->ScrollToTop();
}

void ExplorationPanel::OnApplicationResumedWhileShowing() { Refresh(); }

// Redraws just the row whose area id matches, and does nothing if the table has no cell for it at
// the moment.
void ExplorationPanel::OnExplorationDataUpdated(const ExplorationData& data) {
    const auto& areas = AreaList();
    for (size_t row = 0; row < areas.size(); ++row) {
        if (areas[row]->id != data.id) continue;
        UIElementTableViewController* table = verticalTableViewController.get();
        if (UIElementTableCell* cell = table ? table->GetCellAt(static_cast<int>(row)) : nullptr)
            OnAreaCellSetup(static_cast<int>(row), cell);
        return;
    }
}

void ExplorationPanel::OnAreaCellSetup(int row, UIElementTableCell* tableCell) {
    const auto& areas = AreaList();
    auto* cell = dynamic_cast<ExplorationAreaTableCell*>(tableCell);
    if (!cell || row < 0 || row >= static_cast<int>(areas.size())) return;
    const ExplorationAreaConfig& area = *areas[static_cast<size_t>(row)];
    // The same cell can be set up again while an earlier countdown runs. The locked and idle paths
    // never reach SetTimer, so without this stop the old countdown would keep writing over them.
    cell->StopTimer();
    UIResourceManager* resources = UIResourceManager::Instance();
    if (resources)
        if (auto set = resources->LoadExplorationAreaAssetSet(area.id)) cell->SetIcon(set->icon(), kAreaIcon);
    cell->SetText(LocalizationManager::Localize(area.displayName()), kNameText);

    const bool unlocked = IsUnlocked(area.unlockId);
    // Written for both outcomes, so a cell that showed a lock before loses it once the area is
    // open.
    cell->SetSwitch(!unlocked, kLockSwitch);
    if (!unlocked) {
        const UnlockConditionConfig* condition = GameConfigManager::Instance().unlockConditionConfig[area.unlockId];
        // If the condition has no config entry, its raw id serves as the text key.
        LocalizedTextExtensions::SetKeyText(cell->GetText(kLockText), condition ? condition->desc() : area.unlockId, {});
        cell->SetIcon(resources ? resources->GetUnlockConditionIcon(area.unlockId) : nullptr, kLockIcon);
        return;
    }

    auto data = SavedRecord(area.id);
    PlyfoldExplorationManager* manager = PlyfoldExplorationManager::Instance();
    if (data && data->state == ExplorationState::Exploring) {
        std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>> animals;
        for (const std::string& id : data->animalIds)
            if (const auto* found = PlyfoldAnimalManager::animalInstances().find(id)) animals.push_back(*found);
        const ExplorationOptionConfig* option = PlyfoldExplorationManager::Option(*data);
        SetPlyfold(*cell, animals, option ? option->slot : static_cast<int>(animals.size()));
        SetTimer(*cell, data->startTime, PlyfoldExplorationManager::FinishTime(*data));
        const bool finished = manager && manager->IsExplorationFinished(area.id);
        // Set after SetTimer because UpdateTimer may write the same switch; the manager's answer
        // decides the state at setup.
        cell->SetSwitch(static_cast<int>(finished ? AreaState::Finished : AreaState::Exploring), kStateSwitch);
        return;
    }
    cell->SetSwitch(100, kTimeBarSwitch);
    cell->SetText(LocalizationManager::Localize("explorationstate_idle"), kTimeText);
    // An idle row previews the slot count of the area's highest tier option, all empty. With no
    // such option the count is 0 and every slot shows as unavailable.
    const ExplorationOptionConfig* highest = manager ? manager->GetHighestTierOptionForArea(area.id) : nullptr;
    SetPlyfold(*cell, {}, highest ? highest->slot : 0);
    cell->SetSwitch(static_cast<int>(AreaState::Idle), kStateSwitch);
}

// Slots past the option's count are unavailable, and those within it are filled or empty. With 3
// slots and 2 animals, a container of 4 cells shows filled, filled, empty, unavailable.
void ExplorationPanel::SetPlyfold(ExplorationAreaTableCell& cell,
                                  const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& animals, int slots) {
    UIElementCellContainer* container = cell.itemContainer.get();
    if (!container) return;
    container->ReloadCell();
    const auto* levels =
        GameConfigManager::Instance().explorationAnimalLevelTableConfig[PlyfoldExplorationManager::DefaultLevelTableId];
    container->ForeachCell([&](int i, UIElementCell* slot) {
        if (!slot) return;
        if (i >= slots) {
            slot->SetSwitch(kSlotUnavailable, 0);
            return;
        }
        if (i >= static_cast<int>(animals.size()) || !animals[static_cast<size_t>(i)]) {
            slot->SetSwitch(kSlotEmpty, 0);
            return;
        }
        const PlyfoldAnimalInstanceData& animal = *animals[static_cast<size_t>(i)];
        slot->SetSwitch(kSlotFilled, 0);
        slot->SetIcon(PlyfoldSelectList::AnimalInstanceIcon(animal), 0);
        LocalizedTextExtensions::SetParameters(
            slot->GetText(0), std::vector<engine::FormatArg>{PlyfoldExplorationManager::GetAnimalExplorationLevel(animal.explorationExp, levels)});
    });
}

void ExplorationPanel::SetTimer(ExplorationAreaTableCell& cell, engine::DateTime start, engine::DateTime finish) {
    cell.StopTimer();
    const double total = (finish - start).TotalSeconds();
    auto timeLeft = [finish] { return (finish - PlyfoldExplorationManager::now()).TotalSeconds(); };
    const double left = timeLeft();
    UpdateTimer(cell, total, left);
    // When the finish time has already passed, the single draw above is enough and no countdown
    // starts.
    if (left < 0) return;
    engine::Ref<ExplorationAreaTableCell> ref(&cell);
    // The cell holds the countdown, which is how StopTimer can end it before the cell is drawn
    // anew.
    cell.timerDisposable = Countdown::Every100Ms(timeLeft, [ref, total](double secondsLeft) {
        if (ref) UpdateTimer(*ref, total, secondsLeft);
    });
}

void ExplorationPanel::UpdateTimer(ExplorationAreaTableCell& cell, double total, double timeLeft) {
    if (timeLeft > 0) {
        // Percentage elapsed: with a total of 3600 seconds and 900 left, 900 / 3600 * 100 is 25,
        // so the bar shows 75. A total of zero or less skips the division and gives a full bar.
        const int elapsed = total > 0 ? 100 - static_cast<int>(timeLeft / total * 100.0) : 100;
        cell.SetSwitch(elapsed, kTimeBarSwitch);
        cell.SetText(LocalizationManager::LocalizeTimeSpan(engine::TimeSpan::FromSeconds(timeLeft), true), kTimeText);
        return;
    }
    cell.SetSwitch(100, kTimeBarSwitch);
    // Lets a running countdown turn the row to finished by itself, without waiting for a data
    // update.
    cell.SetSwitch(static_cast<int>(AreaState::Finished), kStateSwitch);
}

}  // namespace plyfold
