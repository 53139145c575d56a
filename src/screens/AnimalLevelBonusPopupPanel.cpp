/*
 * Shows what an animal gains at each level: a strip of levels leading to the next increase in the
 * animal count, and a table with a row per level. Setting up data stores the level table, searches
 * it for the next increase, draws the strip and then subscribes to the table's cell setup before
 * reloading it. Levels are counted from 1 and level 0 means not owned yet, so level n sits at
 * index n - 1 of the counts. A new setup replaces the former subscription, and teardown ends it.
 */
#include "screens/AnimalLevelBonusPopupPanel.h"

#include "animals/PlyfoldAnimalData.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "economy/config/GachaAnimalEffectLevelTableConfig.h"
#include "screens/AnimalPageUtils.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"

namespace plyfold {

// Picks the look of a table row. At current level 3, a reached row gives 3 if it adds animals and
// 1 if not; a later row gives 2 if it adds animals and 0 if not. At current level 0, a later row
// that adds animals gives 4.
int AnimalLevelBonusPopupPanel::RowIndex(int level, int currentLevel, bool addsAnimals) {
    if (level <= currentLevel) return addsAnimals ? 3 : 1;
    if (addsAnimals) return currentLevel == 0 ? 4 : 2;
    return 0;
}

// The end level is exclusive, so the last cell is the one just before it and has its own looks.
// With end 5 and current 3, levels 2, 3 and 4 give 2, 1 and 3; with current 4, level 4 gives 4.
int AnimalLevelBonusPopupPanel::StripIndex(int level, int currentLevel, int endLevel) {
    if (level == currentLevel) return level + 1 == endLevel ? 4 : 1;
    if (level > currentLevel) return level + 1 == endLevel ? 3 : 0;
    return 2;
}

// Finds the first level that shares the current count and the first with a higher one. For counts
// 1, 1, 2, 2, 4 at level 3 the count is 2, so start is 3, end is 5 and animals is 4. Values that
// are not found keep their defaults, as the end does at the highest count.
AnimalLevelBonusPopupPanel::NextIncrease AnimalLevelBonusPopupPanel::FindNextIncreaseAnimalLevel(int currentLevel) const {
    NextIncrease next;
    if (!levelTableConfig_) return next;
    const std::vector<int32_t>& counts = levelTableConfig_->animalCount;
    // Level 0, or a level beyond the table, counts as having reached no animals.
    const int reached =
        currentLevel > 0 && static_cast<size_t>(currentLevel) <= counts.size() ? counts[static_cast<size_t>(currentLevel - 1)] : 0;
    bool startFound = false;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (!startFound && counts[i] == reached) {
            next.start = static_cast<int>(i) + 1;
            startFound = true;
        }
        if (counts[i] > reached) {
            next.end = static_cast<int>(i) + 1;
            next.animals = counts[i];
            break;
        }
    }
    return next;
}

void AnimalLevelBonusPopupPanel::UpdateLevelProgress(int startLevel, int endLevel, int currentLevel) {
    AnimalPageUtils::SetParameter(GetText(0), std::to_string(endLevel));
    UIElementCellContainer* strip = levelProgress.get();
    if (!strip) return;
    // When no higher count exists the end may lie below the start, and the strip is then empty.
    // Start 3 and end 5 give two cells, for levels 3 and 4.
    strip->numberOfCell = std::max(0, endLevel - startLevel);
    strip->ReloadCell();
    strip->ForeachCell([startLevel, endLevel, currentLevel](int i, UIElementCell* cell) {
        if (!cell) return;
        const int level = startLevel + i;
        AnimalPageUtils::SetParameter(cell->GetText(0), std::to_string(level));
        cell->SetSwitch(StripIndex(level, currentLevel, endLevel), 0);
    });
}

void AnimalLevelBonusPopupPanel::SetupData(const std::shared_ptr<PlyfoldAnimalData>& data, const PlyfoldAnimalConfig& config) {
    // Ends the former subscription first, so the table no longer fills cells with the previous
    // animal's values.
    disposableSetupData_.Dispose();
    plyfoldAnimalData_ = data;
    configId_ = config.id;
    levelTableConfig_ = AnimalPageUtils::LevelTable(config);
    const std::shared_ptr<engine::Sprite> icon = AnimalPageUtils::Icon(config);
    // Missing data is treated as level 0.
    const int current = data ? data->level.Value() : 0;
    currentLevel_ = current;

    const NextIncrease next = FindNextIncreaseAnimalLevel(current);
    UpdateLevelProgress(next.start, next.end, current);
    SetIcon(icon, 0);
    AnimalPageUtils::SetParameter(GetText(0), std::to_string(next.end));
    AnimalPageUtils::SetParameter(GetText(1), std::to_string(next.animals));
    SetSwitch(current > 0, 0);

    UIElementTableViewController* table = levelBonusTableViewController.get();
    if (!table) return;
    const GachaAnimalEffectLevelTableConfig* levels = levelTableConfig_;
    const std::string effectKey = config.effectId;
    engine::Ref<AnimalLevelBonusPopupPanel> self(this);
    // The handler outlives this call, so it captures its values by copy. The level table is held
    // by plain pointer and must live as long as the subscription.
    disposableSetupData_ = table->OnCellSetupAsObservable().Subscribe(
        [levels, icon, effectKey, current](const std::pair<int, UIElementTableCell*>& setup) {
            UIElementTableCell* cell = setup.second;
            const int row = setup.first;
            if (!cell || !levels || row < 0 || static_cast<size_t>(row) >= levels->animalCount.size()) return;
            const std::vector<int32_t>& counts = levels->animalCount;
            // The counts are totals, so a row shows the difference from the row before: 1, 1, 2
            // gives 1, 0, 1.
            const int added = row == 0 ? counts[0] : counts[static_cast<size_t>(row)] - counts[static_cast<size_t>(row - 1)];
            cell->SetIcon(icon, 0);
            AnimalPageUtils::SetParameter(cell->GetText(0), std::to_string(row + 1));
            cell->SetText(effectKey, 1);
            AnimalPageUtils::SetParameter(cell->GetText(2), std::to_string(added));
            cell->SetSwitch(RowIndex(row + 1, current, added > 0), 0);
        });
    // Comes after the subscription, so that cells set up during initialising or reloading reach
    // the handler.
    table->Initialize();
    table->SetNumOfCell(levels ? static_cast<int>(levels->effects.size()) : 0);
    table->ReloadData();
}

void AnimalLevelBonusPopupPanel::Teardown() {
    // Stops the cell handler before the base class takes the panel down.
    disposableSetupData_.Dispose();
    ViewPanel::Teardown();
}

}  // namespace plyfold
