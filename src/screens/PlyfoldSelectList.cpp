/*
 * Keeps three lists in step: the offered instances, the ones the current tab shows and the ids
 * chosen so far. Setup fills the first and last, and RefreshPaintable derives the shown list and
 * rebuilds the cells from it, so a cell index has meaning only until the next refresh. Choices are
 * therefore kept by instance id, which lets them outlive a tab change. Selection events from the
 * cell container reach OnSelectPlyfold, which edits the chosen ids and their numbers. Initialize
 * has to run for the tab and selection events to be heard.
 */
#include "screens/PlyfoldSelectList.h"

#include "animals/PlyfoldAnimalData.h"
#include "animals/PlyfoldAnimalInstanceData.h"
#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "painting/PlyfoldPaintableTextureCache.h"
#include "painting/PlyfoldRenderData.h"
#include "painting/PlyfoldRenderManager.h"
#include "ui/UIElementCell.h"
#include "world/PlyfoldExplorationManager.h"
#include "world/config/HabitatConfig.h"
#include "world/config/HabitatVisualConfig.h"

#include <algorithm>

namespace plyfold {

namespace {

// Animal cell slots.
constexpr int kIndexText = 0;
constexpr int kNameText = 1;
constexpr int kLevelText = 2;
constexpr int kPositionText = 3;

// Null when the roster has no entry for the id; RefreshPaintable then leaves the instance out,
// even on the "all" tab.
const PlyfoldAnimalData* RosterRecord(const std::string& configId) {
    const auto* found = PlyfoldAnimalManager::animals().Find(configId);
    return found ? found->get() : nullptr;
}

}  // namespace

// The painted icon needs an instance id, a render record with a paintable id, the cache and a
// cached texture. When one of them is absent the code falls through to the kind's icon, and
// without a config, resource manager or asset set the result is null.
std::shared_ptr<engine::Sprite> PlyfoldSelectList::AnimalInstanceIcon(const PlyfoldAnimalInstanceData& instance) {
    if (!instance.id.empty()) {
        auto render = PlyfoldRenderManager::GetRenderData(instance.id);
        PlyfoldPaintableTextureCache* cache = PlyfoldPaintableTextureCache::Instance();
        if (render && !render->paintableId.empty() && cache)
            if (auto texture = cache->Find(cache->GetPaintableIconPath(render->paintableId)))
                return engine::Sprite::FromTexture(render->paintableId + "_icon", texture);
    }
    const PlyfoldAnimalConfig* config = instance.config();
    UIResourceManager* resources = UIResourceManager::Instance();
    if (!config || !resources) return nullptr;
    auto set = resources->LoadPlyfoldAssetSet(config->assetId());
    return set ? set->icon() : nullptr;
}

// Event and gacha animals get a fixed key whatever their habitat. Normal and special ones are
// looked up by habitat, then by that habitat's visual config, whose island id is the key; a gap in
// that chain gives an empty key, so the animal shows only under "all".
std::string PlyfoldSelectList::TabKeyOf(const PlyfoldAnimalData& animal) {
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[animal.configId];
    if (!config) return {};
    switch (config->type) {
        case PlyfoldAnimalType::Event: return kEventTab;
        case PlyfoldAnimalType::Gacha: return kGachaTab;
        case PlyfoldAnimalType::Normal:
        case PlyfoldAnimalType::Special: {
            const HabitatConfig* habitat = GameConfigManager::Instance().habitatConfig[animal.habitatId];
            const HabitatVisualConfig* visual = habitat ? habitat->visualConfig() : nullptr;
            return visual ? visual->islandId : std::string();
        }
        default: return {};
    }
}

void PlyfoldSelectList::Initialize() {
    // A second call returns here; subscribing twice would run each handler twice per event.
    if (initialized_) return;
    initialized_ = true;
    // The handlers go through this reference and test it, since the containers they are attached
    // to could call them after the list is gone.
    engine::Ref<PlyfoldSelectList> self(this);
    if (UIElementCellContainer* cells = paintableCellContainer.get()) {
        // A limit of -1 means no limit. Otherwise the count before the new choice must be below
        // the limit: with a limit of 3, a cell can be chosen at a count of 2 but not at 3.
        cells->SetCanSelectChecker([self](int) {
            if (!self) return false;
            UIElementCellContainer* container = self->paintableCellContainer.get();
            return self->selectLimit_ == -1 || (container && container->SelectedCount() < self->selectLimit_);
        });
        lifetime_.Add(cells->onCellStateChanged.Subscribe([self](const std::pair<int, bool>& change) {
            if (self) self->OnSelectPlyfold(change.first, change.second);
        }));
    }
    if (UIElementCellContainer* tabs = paintableFilterTabs.get())
        lifetime_.Add(tabs->onCellSelected.Subscribe([self](int index) {
            // The index refers to the tab list as it was last built, so one outside that list is
            // ignored.
            if (!self || index < 0 || index >= static_cast<int>(self->paintableFilterList_.size())) return;
            self->selectedPaintableType = self->paintableFilterList_[static_cast<size_t>(index)];
            self->RefreshPaintable(false);
        }));
}

void PlyfoldSelectList::Teardown() {
    // The subscriptions end before the base class tears down, so no event reaches a list that is
    // half gone.
    lifetime_.Dispose();
    engine::Component::Teardown();
}

engine::rx::Observable<std::pair<int, bool>> PlyfoldSelectList::SelectPlyfoldAsObservable() const {
    UIElementCellContainer* cells = paintableCellContainer.get();
    // Without a cell container the caller gets a stream from a temporary subject that nothing
    // raises, so subscribing works and simply stays silent.
    return cells ? cells->onCellStateChanged.AsObservable() : engine::rx::Subject<std::pair<int, bool>>().AsObservable();
}

// Replaces the offer, the choices and the limit together, then rebuilds cells and tabs. Null
// entries are skipped, and of several instances with one id the first is kept, because ids are
// what link cells, choices and instances. The order of `selected` becomes the numbering.
void PlyfoldSelectList::Setup(const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& datas,
                              const std::vector<std::shared_ptr<PlyfoldAnimalInstanceData>>& selected, int limit) {
    availableAnimalInstances_.clear();
    for (const auto& instance : datas) {
        if (!instance) continue;
        const bool known = std::any_of(availableAnimalInstances_.begin(), availableAnimalInstances_.end(),
                                       [&](const auto& other) { return other->id == instance->id; });
        if (!known) availableAnimalInstances_.push_back(instance);
    }
    selectedAnimalInstanceIdList_.clear();
    for (const auto& instance : selected)
        if (instance) selectedAnimalInstanceIdList_.push_back(instance->id);
    selectLimit_ = limit;
    RefreshPaintable(true);
}

void PlyfoldSelectList::ChangePaintableTypeTab(const std::string& type) {
    selectedPaintableType = type;
    RefreshPaintable(false);
}

bool PlyfoldSelectList::ShouldShowAnimal(const PlyfoldAnimalData& animal) const {
    if (selectedPaintableType == kAllTab) return true;
    const std::string key = TabKeyOf(animal);
    // An animal without a key must not match, so the empty key is refused before the comparison.
    return !key.empty() && key == selectedPaintableType;
}

std::shared_ptr<PlyfoldAnimalInstanceData> PlyfoldSelectList::InstanceAt(int cellIndex) const {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(displayAnimalDataList_.size())) return nullptr;
    // The cell leads to an id and the id to the instance, because the shown list is a filtered
    // part of the offered one and the two indexes differ.
    const std::string& id = displayAnimalDataList_[static_cast<size_t>(cellIndex)].second;
    for (const auto& instance : availableAnimalInstances_)
        if (instance->id == id) return instance;
    return nullptr;
}

// Recomputes the shown list, then the cells, then the selection; later steps use indexes made by
// earlier ones. `updateTabs` is true only from Setup. The tab handler passes false, so a tab
// selected by RefreshPaintableTypes does not rebuild the tabs again.
void PlyfoldSelectList::RefreshPaintable(bool updateTabs) {
    if (selectedPaintableType.empty()) selectedPaintableType = kAllTab;
    displayAnimalDataList_.clear();
    for (const auto& instance : availableAnimalInstances_) {
        if (filterActivedAnimal) {
            auto render = PlyfoldRenderManager::GetRenderData(instance->id);
            if (render && render->active.Value()) continue;
        }
        const PlyfoldAnimalData* animal = RosterRecord(instance->configId);
        if (animal && ShouldShowAnimal(*animal)) displayAnimalDataList_.emplace_back(instance->configId, instance->id);
    }
    if (UIElementCellContainer* cells = paintableCellContainer.get()) {
        cells->numberOfCell = static_cast<int>(displayAnimalDataList_.size());
        cells->ReloadCell();
        cells->ForeachCell([this](int index, UIElementCell* cell) {
            if (cell) SetupAnimalCell(index, *cell);
        });
        // These are cell indexes in display order, which may differ from the order of choice; the
        // numbers come from the id list, so that order is not lost. Choices hidden by the tab have
        // no index here but stay in the id list.
        std::vector<int> chosen;
        for (size_t i = 0; i < displayAnimalDataList_.size(); ++i)
            if (std::find(selectedAnimalInstanceIdList_.begin(), selectedAnimalInstanceIdList_.end(),
                          displayAnimalDataList_[i].second) != selectedAnimalInstanceIdList_.end())
                chosen.push_back(static_cast<int>(i));
        cells->SetDefaultSelected(chosen);
    }
    if (updateTabs) RefreshPaintableTypes();
}

void PlyfoldSelectList::RefreshPaintableTypes() {
    UIElementCellContainer* tabs = paintableFilterTabs.get();
    // The last tab is remembered by key, because the rebuilt list may hold the same key at another
    // index.
    std::string previous;
    if (tabs) {
        const int last = tabs->LastSelectedCellIndex();
        if (last >= 0 && last < static_cast<int>(paintableFilterList_.size())) previous = paintableFilterList_[static_cast<size_t>(last)];
    }
    // "all" comes first, so index 0 is a valid fallback. The other keys come from the whole
    // roster, not from the offered instances, so a tab can turn out to have no cells.
    paintableFilterList_ = {kAllTab};
    for (const auto& [configId, animal] : PlyfoldAnimalManager::animals()) {
        if (!animal) continue;
        const std::string key = TabKeyOf(*animal);
        if (!key.empty() && std::find(paintableFilterList_.begin(), paintableFilterList_.end(), key) == paintableFilterList_.end())
            paintableFilterList_.push_back(key);
    }
    if (!tabs) return;
    tabs->numberOfCell = static_cast<int>(paintableFilterList_.size());
    tabs->ReloadCell();
    UIResourceManager* resources = UIResourceManager::Instance();
    // Tab icons are looked up by the tab key itself, so an asset in this set has to carry the key
    // as its name.
    auto icons = resources ? resources->LoadGameAssetSet<GameAssetSet>("paintableTabs", "Common") : nullptr;
    tabs->ForeachCell([&](int index, UIElementCell* cell) {
        if (!cell || !icons) return;
        cell->SetIcon(icons->Get<engine::Sprite>(paintableFilterList_[static_cast<size_t>(index)]), 0);
    });
    const auto found = std::find(paintableFilterList_.begin(), paintableFilterList_.end(), previous);
    if (!previous.empty() && found != paintableFilterList_.end()) {
        tabs->Select(static_cast<int>(found - paintableFilterList_.begin()));
    } else {
        // The key is set before the tab is selected, so it is right whether or not Select raises
        // an event.
        selectedPaintableType = kAllTab;
        tabs->Select(0);
    }
}

// Counts from 1: with chosen ids a, b and c, b gives "2". An id that is not chosen gives an empty
// text, which clears an old number.
std::string PlyfoldSelectList::PositionText(const std::string& instanceId) const {
    const auto at = std::find(selectedAnimalInstanceIdList_.begin(), selectedAnimalInstanceIdList_.end(), instanceId);
    return at == selectedAnimalInstanceIdList_.end() ? std::string()
                                                     : std::to_string(at - selectedAnimalInstanceIdList_.begin() + 1);
}

void PlyfoldSelectList::SetupAnimalCell(int index, UIElementCell& cell) {
    if (index < 0 || index >= static_cast<int>(displayAnimalDataList_.size())) return;
    const auto& [configId, instanceId] = displayAnimalDataList_[static_cast<size_t>(index)];
    // Listeners are told before the cell is filled, so a text or icon they set in a slot written
    // below is replaced.
    setupPlyfoldCellSuject_.OnNext({instanceId, &cell});
    cell.gameObject()->set_name(configId + "_" + std::to_string(index));
    cell.SetText(std::to_string(index), kIndexText);
    const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId];
    cell.SetText(config ? LocalizationManager::Localize(config->displayName()) : configId, kNameText);
    // A cell without an instance shows the level for 0 experience and gets no icon here.
    auto instance = InstanceAt(index);
    const auto* levels = GameConfigManager::Instance().explorationAnimalLevelTableConfig[PlyfoldExplorationManager::DefaultLevelTableId];
    LocalizedTextExtensions::SetParameters(
        cell.GetText(kLevelText),
        std::vector<engine::FormatArg>{PlyfoldExplorationManager::GetAnimalExplorationLevel(instance ? instance->explorationExp : 0, levels)});
    UIElementCellContainer* cells = paintableCellContainer.get();
    if (cells && cells->Multiselectable) cell.SetText(PositionText(instanceId), kPositionText);
    if (instance) cell.SetIcon(AnimalInstanceIcon(*instance), 0);
    // The cell starts out deselected; RefreshPaintable passes the chosen indexes to
    // SetDefaultSelected only after this has run for the cells.
    cell.OnCellDeselected();
}

void PlyfoldSelectList::OnSelectPlyfold(int cellIndex, bool selected) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(displayAnimalDataList_.size())) return;
    const std::string& id = displayAnimalDataList_[static_cast<size_t>(cellIndex)].second;
    const auto at = std::find(selectedAnimalInstanceIdList_.begin(), selectedAnimalInstanceIdList_.end(), id);
    UIElementCellContainer* cells = paintableCellContainer.get();
    const bool numbered = cells && cells->Multiselectable;
    if (selected) {
        // An id already listed is left alone, so a repeated event cannot give one animal two
        // numbers.
        if (at != selectedAnimalInstanceIdList_.end()) return;
        // A new choice goes to the end, so its number is the new size of the list and the other
        // cells keep theirs.
        selectedAnimalInstanceIdList_.push_back(id);
        if (numbered)
            if (auto* cell = cells->GetCell<UIElementCell>(cellIndex))
                cell->SetText(std::to_string(selectedAnimalInstanceIdList_.size()), kPositionText);
        return;
    }
    if (at == selectedAnimalInstanceIdList_.end()) return;
    selectedAnimalInstanceIdList_.erase(at);
    // Removing a choice moves the later ones up: after a is taken from a, b, c, b turns from 2
    // into 1 and c from 3 into 2, so the numbers are written again for all cells.
    if (numbered) WritePositions();
}

void PlyfoldSelectList::WritePositions() {
    UIElementCellContainer* cells = paintableCellContainer.get();
    if (!cells) return;
    cells->ForeachCell([this](int index, UIElementCell* cell) {
        if (cell && index < static_cast<int>(displayAnimalDataList_.size()))
            cell->SetText(PositionText(displayAnimalDataList_[static_cast<size_t>(index)].second), kPositionText);
    });
}

}  // namespace plyfold
