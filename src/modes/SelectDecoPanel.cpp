/*
 * Fills and steers a selection panel with two lists, owned decorations and owned animals, both
 * built from the save data through filters. A click comes in as a cell index and goes out through
 * the panel's own streams as the list entry behind it. In the other direction, a selection made in
 * the world arrives as a state of the decoration controller and is mirrored onto the matching
 * cell. Cell indices are positions in the current display lists, so a list is refilled before its
 * cells are reloaded. Initialize has to run first, since it makes the lasting subscriptions; Show
 * then refreshes the content on opening.
 */
#include "modes/SelectDecoPanel.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalEntity.h"
#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ReactiveHelpers.h"
#include "modes/DecoManager.h"
#include "modes/DecoType.h"
#include "modes/DecorationController.h"
#include "modes/PlyfoldDeco.h"
#include "modes/config/DecoConfig.h"
#include "painting/PlyfoldRenderData.h"
#include "painting/PlyfoldRenderManager.h"
#include "screens/MiniMapViewController.h"
#include "ui/TweenAnimation.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "ui/ViewManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/config/HabitatConfig.h"
#include "world/config/IslandConfig.h"

#include <algorithm>
#include <cctype>

namespace plyfold {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The tab icons of one list come from one asset set, loaded once per list (a missing set is then
// reported once, not once per tab).
std::shared_ptr<GameAssetSet> CommonSet(const std::string& set) {
    UIResourceManager* resources = UIResourceManager::Instance();
    return resources ? resources->LoadGameAssetSet(set, "Common") : nullptr;
}

std::shared_ptr<engine::Sprite> SpriteOf(const std::shared_ptr<GameAssetSet>& assets, const std::string& name) {
    return assets ? assets->Get<engine::Sprite>(name) : nullptr;
}

// An empty render id counts as not placed without asking the render manager; rows for copies that
// have no render id rely on this.
bool StandsInWorld(const std::string& renderId) { return !renderId.empty() && PlyfoldRenderManager::IsActive(renderId); }

// Returns null both when the table is unavailable and when the id has no entry, so callers need a
// single check.
const PlyfoldAnimalConfig* AnimalConfig(const std::string& id) {
    const auto* table = GameConfigManager::Instance().plyfoldAnimalConfig.GetDict();
    const std::shared_ptr<PlyfoldAnimalConfig>* found = table ? table->find(id) : nullptr;
    return found ? found->get() : nullptr;
}

}  // namespace

void SelectDecoPanel::Initialize() {
    // A second run would add the subscriptions again, and one event would then be handled twice.
    if (Initialized()) return;
    ViewPanel::Initialize();
    // Subscribed callbacks capture this reference and test it before touching the panel, instead
    // of holding a raw pointer.
    engine::Ref<SelectDecoPanel> self(this);
    auto& life = Disposable();

    if (ViewManager* views = ViewManager::Exists() ? ViewManager::Instance() : nullptr)
        if (MiniMapViewController* minimap = views->GetMiniMapViewController()) {
            auto name = [self](const BoxConfig* box) {
                if (self) self->SetText(box ? MiniMapViewController::BoxDisplayName(*box) : std::string(), 0);
            };
            // Called once by hand for the box already in focus, then by the stream for later
            // changes. A null box clears the title.
            name(minimap->GetCurrentBox());
            life.Add(minimap->onBoxFocusChanged.Subscribe(name));
        }

    if (DecorationController::Exists())
        life.Add(DecorationController::Instance()->StateChangeAsObservable().Subscribe([self](DecorationController::DecoState state) {
            if (!self) return;
            DecorationController* deco = DecorationController::Instance();
            switch (state) {
            // Both remembered objects are dropped along with their highlights. If they stayed, the
            // next change of tab or filter would look them up and select them again.
            case DecorationController::DecoState::Select:
                self->selectedAnimal = nullptr;
                self->selectedDeco = nullptr;
                if (self->paintableCellContainer) self->paintableCellContainer->DeselectLast();
                if (UIElementTableViewController* table = self->GetCurrentDecoTableViewController()) table->DeselectLast(true);
                break;
            case DecorationController::DecoState::EditDeco: self->OnSelectDeco(deco->SelectedDeco()); break;
            case DecorationController::DecoState::SelectAnimal: self->OnSelectEntity(deco->SelectedAnimal()); break;
            default: break;
            }
        }));

    // A cell's index is its index in this list, for icons and clicks alike. The names are also the
    // filter keys that RefreshDecoData compares with a decoration's type, where "all" lets
    // everything through.
    decoTabs = {"all"};
    for (const auto& name : engine::Enum::Names<DecoType>()) decoTabs.emplace_back(std::string(name));
    if (UIElementCellContainer* categories = dynamic_cast<UIElementCellContainer*>(decoTypeTabs.get())) {
        categories->numberOfCell = static_cast<int>(decoTabs.size());
        categories->ReloadCell();
        const std::shared_ptr<GameAssetSet> icons = CommonSet("decoTabs");
        categories->ForeachCell([this, &icons](int i, UIElementCell* cell) {
            if (cell) cell->SetIcon(SpriteOf(icons, decoTabs[static_cast<size_t>(i)]), 0);
        });
        life.Add(categories->onCellSelected.Subscribe([self](int i) {
            if (self && i >= 0 && i < static_cast<int>(self->decoTabs.size())) self->ChangeDecoTab(self->decoTabs[static_cast<size_t>(i)]);
        }));
    }

    // Both tables are wired in the same way, because a switch of axis can make either of them the
    // current one.
    for (UIElementTableViewController* table : {decoGridTableViewController.get(), decoHorizontalTableViewContainer.get()}) {
        if (!table) continue;
        table->Initialize();
        life.Add(table->OnCellSetupAsObservable().Subscribe([self](const std::pair<int, UIElementTableCell*>& setup) {
            if (self) self->SetupDecoCell(setup.first, setup.second);
        }));
        engine::Ref<UIElementTableViewController> tableRef(table);
        life.Add(table->onCellSelectStateChanged.Subscribe([self](const std::pair<int, bool>& change) {
            // The stream reports lost selections too, with false; those are dropped and a gained
            // one is passed on as its list entry.
            if (!self || !change.second) return;
            if (change.first >= 0 && change.first < static_cast<int>(self->displayDecoList.size()))
                self->decoCellSelected_.OnNext(self->displayDecoList[static_cast<size_t>(change.first)]);
        }));
    }

    if (GraphicSwitch* hidePlacedDecos = GetSwitch(2)) {
        // The filter takes the switch's present position before subscribing, so the first list
        // built already honours it. Index 0 shows placed copies and a higher one hides them.
        filterActivedDeco = hidePlacedDecos->CurrentIndex() > 0;
        life.Add(hidePlacedDecos->onSwitch.Subscribe([self](int index) {
            if (self) self->FilterActivedDeco(index > 0);
        }));
    }
    if (SelectableCellContainer* filters = paintableFilterTabs.get())
        life.Add(filters->onCellSelected.Subscribe([self](int i) {
            if (self && i >= 0 && i < static_cast<int>(self->paintableFilterList.size()))
                self->ChangePaintableTypeTab(self->paintableFilterList[static_cast<size_t>(i)].first);
        }));
    if (SelectableCellContainer* animals = paintableCellContainer.get()) {
        // The animal list has one container for both axes; SwitchTableAxis changes these two parts
        // of it in place.
        paintableScrollRect = animals->scrollRect;
        paintableGridLayoutGroup = animals->gridLayoutGroup;
        life.Add(animals->onCellSelected.Subscribe([self](int i) {
            if (self && i >= 0 && i < static_cast<int>(self->displayAnimalDataList.size()))
                self->animalCellSelected_.OnNext(self->displayAnimalDataList[static_cast<size_t>(i)]);
        }));
    }
    if (GraphicSwitch* hidePlacedAnimals = GetSwitch(3)) {
        filterActivedAnimal = hidePlacedAnimals->CurrentIndex() > 0;
        life.Add(hidePlacedAnimals->onSwitch.Subscribe([self](int index) {
            if (self) self->FilterActivedAnimal(index > 0);
        }));
    }
    if (SelectableCellContainer* mainTabs = tabs.get())
        life.Add(mainTabs->onCellSelected.Subscribe([self](int i) {
            if (self) self->OnMainTabChanged(i);
        }));
}

engine::Sequence SelectDecoPanel::Show(bool isShow, bool callEvent) {
    // Content is refreshed on the change from hidden to showing; a repeated show, or a hide, goes
    // straight to the base class.
    if (isShow && !IsShowing()) {
        RefreshPaintable(true);
        // Without a condition manager the decorations count as unlocked.
        unlockDecoration = !UnlockConditionManager::Exists() ||
                           UnlockConditionManager::Instance()->CheckUnlockCondition("unlock_islanddecor", "decoration", true);
        if (UIElementCellContainer* mainTabs = dynamic_cast<UIElementCellContainer*>(tabs.get()))
            if (auto* decoTabCell = mainTabs->GetCell<UIElementCell>(1)) decoTabCell->SetSwitch(unlockDecoration, 0);
        // The first opening builds the decoration list and applies the axis. Later ones keep the
        // chosen tab and rely on the subscription made in RefreshDecoData to follow changes in the
        // owned decorations.
        if (!shown) {
            ChangeDecoTab("all");
            SwitchTableAxis(currentAxis);
            shown = true;
        }
    }
    return ViewPanel::Show(isShow, callEvent);
}

void SelectDecoPanel::RefreshLayout() {
    ViewPanel::RefreshLayout();
    // Selects the first category just when none is selected, so a layout refresh keeps the
    // player's choice.
    if (SelectableCellContainer* categories = decoTypeTabs.get(); categories && categories->LastSelectedCellIndex() < 0)
        categories->Select(0);
}

int SelectDecoPanel::CurrentMainTab() const { return lastMainTab_; }

// The answer follows currentAxis, so within SwitchTableAxis the same call names the old table
// before the assignment and the new one after it.
UIElementTableViewController* SelectDecoPanel::GetCurrentDecoTableViewController() const {
    return currentAxis == Axis::Vertical ? decoGridTableViewController.get() : decoHorizontalTableViewContainer.get();
}

// Selecting the cell reaches OnMainTabChanged through the subscription made in Initialize. Without
// a tab container it is called directly, so the tab state changes either way.
void SelectDecoPanel::ChangeTab(int tabIndex) {
    if (SelectableCellContainer* mainTabs = tabs.get())
        mainTabs->Select(tabIndex);
    else
        OnMainTabChanged(tabIndex);
}

void SelectDecoPanel::OnMainTabChanged(int tabIndex) {
    const Axis left = currentAxis;
    // Must be set before SwitchTableAxis, which uses it to decide which list to change.
    lastMainTab_ = tabIndex;
    const Axis target = tabIndex == 1 ? decoAxis : paintableAxis;
    if (currentAxis != target) {
        // The tab being entered takes over the axis of the tab being left. Its own remembered axis
        // is put in currentAxis first, so that SwitchTableAxis hides the table it was showing.
        // Going from horizontal animals to decorations remembered as vertical thus hides the grid,
        // shows the horizontal table and leaves both axes horizontal.
        currentAxis = target;
        SwitchTableAxis(left);
    }
    // Sent last, so that subscribers find the new tab and axis already in place.
    tabChanged_.OnNext(tabIndex);
}

void SelectDecoPanel::DeselectAll() {
    if (UIElementTableViewController* table = GetCurrentDecoTableViewController()) table->DeselectLast(true);
    if (SelectableCellContainer* animals = paintableCellContainer.get()) animals->DeselectLast();
    selectedAnimal = nullptr;
}

// Rebuilds the decoration list with one row per owned copy, not per kind, in the order of the
// config table. With the placed filter off, a count of 3 and two render ids give two rows with a
// render id and one placeholder that carries just the decoration's id.
void SelectDecoPanel::RefreshDecoData() {
    auto* save = &DecoManager::decoData();
    if (!save) return;
    displayDecoList.clear();
    const auto* table = GameConfigManager::Instance().decoConfig.GetDict();
    if (table) {
        for (const auto& [decoId, config] : *table) {
            if (!config) continue;
            const std::shared_ptr<PlyfoldDecoData>* owned = save->plyfoldDecos.Find(decoId);
            if (!owned || !*owned) continue;
            if (currentDecoTab != "all" && config->type != currentDecoTab) continue;
            const PlyfoldDecoData& record = **owned;
            for (int i = 0; i < record.count.Value(); ++i) {
                if (static_cast<size_t>(i) < record.renderIds.size()) {
                    const std::string& renderId = record.renderIds[static_cast<size_t>(i)];
                    // The filter can hide just those copies that have a render id; placeholders
                    // stand nowhere and stay in the list.
                    if (filterActivedDeco && StandsInWorld(renderId)) continue;
                    std::shared_ptr<ActiveDecoData> placement = DecoManager::GetDecoData(record, static_cast<size_t>(i));
                    if (!placement) {
                        // A render id without a saved placement still gets a row. It carries both
                        // ids because SelectDeco matches on the pair.
                        placement = std::make_shared<ActiveDecoData>();
                        placement->id = decoId;
                        placement->renderId = renderId;
                    }
                    displayDecoList.push_back(placement);
                } else {
                    auto placeholder = std::make_shared<ActiveDecoData>();
                    placeholder->id = decoId;
                    displayDecoList.push_back(placeholder);
                }
            }
        }
    }
    engine::Log::Debug("RefreshDecoData");
    // The old subscription goes before a new one is added at the end. Otherwise they would pile up
    // with each refresh, and one change in the save would rebuild the list several times.
    decoCellDisposables_.Clear();
    // The table of the other axis is left as it is; SwitchTableAxis calls this method again once
    // that table becomes current.
    if (UIElementTableViewController* current = GetCurrentDecoTableViewController()) {
        current->SetNumOfCell(static_cast<int>(displayDecoList.size()));
        current->ReloadData();
    }
    engine::Ref<SelectDecoPanel> self(this);
    decoCellDisposables_.Add(ReactiveHelpers::ObserveValueChange(save->plyfoldDecos).Subscribe([self](const auto&) {
        if (self) self->RefreshDecoData();
    }));
}

void SelectDecoPanel::SetupDecoCell(int row, UIElementTableCell* cell) {
    if (!cell) return;
    cell->SetText(std::to_string(row), 1);
    if (row < 0 || row >= static_cast<int>(displayDecoList.size())) return;
    const ActiveDecoData& placement = *displayDecoList[static_cast<size_t>(row)];
    cell->gameObject()->set_name("decoitem" + std::to_string(row));
    // Stays empty if a step of the lookup fails and is assigned regardless, so the cell does not
    // keep an icon from an earlier row.
    std::shared_ptr<engine::Sprite> icon;
    if (const auto* table = GameConfigManager::Instance().decoConfig.GetDict())
        if (const std::shared_ptr<DecoConfig>* config = table->find(placement.id); config && *config)
            if (UIResourceManager* resources = UIResourceManager::Instance()) icon = resources->GetDecoIcon((*config)->assetId);
    cell->SetIcon(icon, 0);
    cell->SetSwitch(StandsInWorld(placement.renderId), 0);
}

// The names "all", "event" and "gacha" are fixed filters, and another value is taken as an island
// id. Under an island just normal and special animals qualify, and only if their habitat lies on
// it, so an event animal does not appear there even if it has a habitat.
bool SelectDecoPanel::ShouldShowAnimal(const PlyfoldAnimalConfig& config) const {
    const std::string filter = selectedPaintableType.empty() ? "all" : selectedPaintableType;
    if (filter == "all") return true;
    if (filter == "event") return config.type == PlyfoldAnimalType::Event;
    if (filter == "gacha") return config.type == PlyfoldAnimalType::Gacha;
    if (config.type != PlyfoldAnimalType::Normal && config.type != PlyfoldAnimalType::Special) return false;
    const HabitatConfig* habitat = config.habitatConfig();
    return habitat && habitat->islandId() == filter;
}

// Rebuilds the animal list with one entry per owned copy, stored as config id and copy number.
// Rebuilding the filter tabs as well ends in selecting one of them, which leads to
// ChangePaintableTypeTab and back here. That call passes false, which ends the circle.
void SelectDecoPanel::RefreshPaintable(bool rebuildFilterTabs) {
    if (selectedPaintableType.empty()) selectedPaintableType = "all";
    displayAnimalDataList.clear();
    for (const auto& [configId, record] : PlyfoldAnimalManager::animals()) {
        if (!record) continue;
        const PlyfoldAnimalConfig* config = AnimalConfig(configId);
        for (int i = 0; i < record->count.Value(); ++i) {
            // Copy numbers past the end of renderIds count as not placed, so the filter keeps
            // them.
            const bool placed = static_cast<size_t>(i) < record->renderIds.size() &&
                                StandsInWorld(record->renderIds[static_cast<size_t>(i)]);
            if (filterActivedAnimal && placed) continue;
            // Copies whose config is missing get no entry, whatever the filter.
            if (config && ShouldShowAnimal(*config)) displayAnimalDataList.emplace_back(configId, i);
        }
    }
    animalCellDisposable_.Clear();
    if (UIElementCellContainer* animals = dynamic_cast<UIElementCellContainer*>(paintableCellContainer.get())) {
        // The cell count has to match the new list before the reload, and the cells are filled
        // after it.
        animals->numberOfCell = static_cast<int>(displayAnimalDataList.size());
        animals->ReloadCell();
        animals->ForeachCell([this](int i, UIElementCell* cell) { SetupAnimalCell(i, cell); });
    }
    if (rebuildFilterTabs) RefreshPaintableTypes();
}

void SelectDecoPanel::SetupAnimalCell(int index, UIElementCell* cell) {
    if (!cell || index < 0 || index >= static_cast<int>(displayAnimalDataList.size())) return;
    const auto& [configId, copy] = displayAnimalDataList[static_cast<size_t>(index)];
    cell->gameObject()->set_name("animalitem" + std::to_string(index));
    cell->SetText(std::to_string(index), 0);
    const PlyfoldAnimalConfig* config = AnimalConfig(configId);
    // Falls back to the raw id when the config is missing.
    cell->SetText(config ? config->displayName() : configId, 1);
    bool placed = false;
    // The list entry holds no render id, so it is looked up in the save again and the switch shows
    // the state at this moment.
    if (const std::shared_ptr<PlyfoldAnimalData>* record = PlyfoldAnimalManager::animals().Find(configId))
        if (*record && static_cast<size_t>(copy) < (*record)->renderIds.size())
            placed = StandsInWorld((*record)->renderIds[static_cast<size_t>(copy)]);
    std::shared_ptr<engine::Sprite> icon;
    if (UIResourceManager* resources = UIResourceManager::Instance(); resources && config)
        if (auto assets = resources->LoadPlyfoldAssetSet(config->assetId())) icon = assets->icon();
    cell->SetIcon(icon, 0);
    cell->SetSwitch(placed, 0);
}

// Rebuilds the filter tabs as "all", the islands, "event" and "gacha". The selection is carried
// over by name because positions shift: "event" has index 2 with one island and index 3 with two.
void SelectDecoPanel::RefreshPaintableTypes() {
    UIElementCellContainer* filters = dynamic_cast<UIElementCellContainer*>(paintableFilterTabs.get());
    std::string remembered;
    if (filters) {
        // The name has to be read from the old list, before the list is replaced below.
        const int last = filters->LastSelectedCellIndex();
        if (last >= 0 && last < static_cast<int>(paintableFilterList.size())) remembered = paintableFilterList[static_cast<size_t>(last)].first;
    }
    paintableFilterList = {{"all", false}};
    // An island gets a tab only if the habitat controller returns one for its id. The true stored
    // with it sets the cell's island switch.
    if (const auto* islands = GameConfigManager::Instance().islandConfig.GetDict())
        for (const auto& [islandId, island] : *islands)
            if (island && PlyfoldHabitatController::Exists() && PlyfoldHabitatController::Instance()->GetPlyfoldIsland(islandId))
                paintableFilterList.emplace_back(islandId, true);
    paintableFilterList.emplace_back("event", false);
    paintableFilterList.emplace_back("gacha", false);
    int chosen = -1;
    for (size_t i = 0; i < paintableFilterList.size(); ++i)
        if (!remembered.empty() && paintableFilterList[i].first == remembered) chosen = static_cast<int>(i);
    // Without filter cells there was no name to remember, so the filter falls back to "all".
    if (!filters) {
        selectedPaintableType = chosen >= 0 ? remembered : "all";
        return;
    }
    // The old selection is an index into the old list, so it is cleared before the cells are
    // rebuilt.
    filters->DeselectLast();
    filters->numberOfCell = static_cast<int>(paintableFilterList.size());
    filters->ReloadCell();
    const std::shared_ptr<GameAssetSet> icons = CommonSet("paintableTabs");
    filters->ForeachCell([this, &icons](int i, UIElementCell* cell) {
        if (!cell) return;
        const auto& [name, isIsland] = paintableFilterList[static_cast<size_t>(i)];
        cell->SetSwitch(isIsland, 0);
        cell->SetIcon(SpriteOf(icons, name), 0);
        cell->OnCellDeselected();
    });
    // The filter is set before the selection, whose event refills the animal list. That matters
    // when the remembered tab has gone: RefreshPaintable filled the list with the old filter
    // before coming here.
    selectedPaintableType = chosen >= 0 ? remembered : "all";
    filters->Select(chosen >= 0 ? chosen : 0);
}

void SelectDecoPanel::ChangeDecoTab(const std::string& name) {
    currentDecoTab = name;
    RefreshDecoData();
    if (UIElementTableViewController* table = GetCurrentDecoTableViewController()) table->ScrollToTop();
    // The row of the held decoration differs from tab to tab, so it is looked up again in the
    // rebuilt list and deselected if the tab leaves it out.
    if (selectedDeco) SelectDeco(selectedDeco.get());
}

void SelectDecoPanel::ChangePaintableTypeTab(const std::string& name) {
    selectedPaintableType = name;
    RefreshPaintable(false);
    // The held animal's cell may have moved or gone with the new filter, so its index is searched
    // for again.
    if (selectedAnimal) SelectAnimal(selectedAnimal.get());
}

void SelectDecoPanel::FilterActivedDeco(bool on) {
    filterActivedDeco = on;
    RefreshDecoData();
}

void SelectDecoPanel::FilterActivedAnimal(bool on) {
    filterActivedAnimal = on;
    // Rebuilds the filter tabs too; their selection is kept by name.
    RefreshPaintable(true);
    if (selectedAnimal) SelectAnimal(selectedAnimal.get());
}

// Applies an axis to the list of the current main tab and remembers it for that tab. Decorations
// have a table per axis, so one object is hidden and the other shown, whereas the animals' single
// container gets a new scroll direction and grid constraint.
void SelectDecoPanel::SwitchTableAxis(Axis axis) {
    auto setScroll = [](engine::ScrollView* scroll, bool vertical) {
        if (!scroll) return;
        scroll->horizontal = !vertical;
        scroll->vertical = vertical;
        // An offset scrolled along the old axis would leave the content displaced on an axis that
        // no longer scrolls.
        if (engine::RectTransform* content = scroll->content()) content->set_anchoredPosition({0.0f, 0.0f});
    };
    if (CurrentMainTab() != 0) {
        // The old table must be fetched and hidden before currentAxis changes, or the new one
        // would be switched off instead.
        if (UIElementTableViewController* old = GetCurrentDecoTableViewController()) old->gameObject()->SetActive(false);
        currentAxis = axis;
        decoAxis = axis;
        if (UIElementTableViewController* table = GetCurrentDecoTableViewController()) {
            table->gameObject()->SetActive(true);
            auto* scroll = table->gameObject()->GetComponentInChildren<engine::ScrollView>();
            setScroll(scroll, axis == Axis::Vertical);
            if (axis == Axis::Vertical)
                if (auto* grid = scroll && scroll->content() ? scroll->content()->GetComponent<engine::GridLayoutGroup>() : nullptr) {
                    grid->set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                    grid->set_constraintCount(5);
                }
        }
        // The table just shown missed the refreshes made while the other was current, so it is
        // filled now.
        RefreshDecoData();
        if (UIElementTableViewController* table = GetCurrentDecoTableViewController()) table->ScrollToTop();
        return;
    }
    paintableAxis = axis;
    currentAxis = axis;
    setScroll(paintableScrollRect.get(), axis == Axis::Vertical);
    if (engine::GridLayoutGroup* grid = paintableGridLayoutGroup.get()) {
        grid->set_constraint(axis == Axis::Vertical ? engine::GridLayoutGroup::Constraint::FixedColumnCount
                                                    : engine::GridLayoutGroup::Constraint::FixedRowCount);
        // Vertical scrolling gets five columns and grows downwards; horizontal scrolling gets one
        // row and grows sideways.
        grid->set_constraintCount(axis == Axis::Vertical ? 5 : 1);
    }
}

void SelectDecoPanel::OnSelectDeco(PlyfoldDeco* deco) {
    // Kept so that a later tab change can find and highlight the decoration again; null clears it.
    selectedDeco = engine::Ref<PlyfoldDeco>(deco);
    SelectDeco(deco);
}

// Marks the row of a decoration, or clears the highlight if it is null or filtered out. The
// decoration's id alone is not enough for a match, since several copies of one kind share it; the
// render id tells them apart.
void SelectDecoPanel::SelectDeco(PlyfoldDeco* deco) {
    int row = -1;
    if (deco)
        for (size_t i = 0; i < displayDecoList.size(); ++i)
            if (displayDecoList[i]->id == deco->DecoId && displayDecoList[i]->renderId == deco->RenderId) row = static_cast<int>(i);
    // Both tables are updated, the hidden one included. A row that is already selected is not
    // selected again, which matters when the selection began with a click on that very cell.
    for (UIElementTableViewController* table : {decoGridTableViewController.get(), decoHorizontalTableViewContainer.get()}) {
        if (!table) continue;
        if (row < 0)
            table->DeselectLast(true);
        else if (table->LastSelectedCellIndex() != row)
            table->Select(row, false);
    }
}

void SelectDecoPanel::OnSelectEntity(engine::GameObject* selected) {
    PlyfoldAnimalEntity* entity = selected ? selected->GetComponent<PlyfoldAnimalEntity>() : nullptr;
    if (!entity || !entity->Data()) return;
    const PlyfoldAnimalConfig* config = AnimalConfig(entity->Data()->configId);
    // An animal that the current filter hides leaves the list's selection as it was.
    if (config && ShouldShowAnimal(*config)) SelectAnimal(entity);
}

void SelectDecoPanel::SelectAnimal(PlyfoldAnimalEntity* entity) {
    // Stored before the checks, so the animal is remembered even when there is no list to mark;
    // null clears it.
    selectedAnimal = engine::Ref<PlyfoldAnimalEntity>(entity);
    SelectableCellContainer* animals = paintableCellContainer.get();
    if (!entity || !entity->Data() || !animals) return;
    int index = -1;
    const auto& record = *entity->Data();
    for (size_t i = 0; i < displayAnimalDataList.size(); ++i) {
        const auto& [configId, copy] = displayAnimalDataList[i];
        // The copy number is the position in the record's render ids: with ids r1 and r2, an
        // entity whose id is r2 matches the entry for copy 1. The size test comes first because
        // owned copies can outnumber render ids.
        if (configId == record.configId && static_cast<size_t>(copy) < record.renderIds.size() &&
            record.renderIds[static_cast<size_t>(copy)] == entity->RenderId())
            index = static_cast<int>(i);
    }
    if (index < 0) {
        animals->DeselectLast();
        return;
    }
    if (animals->LastSelectedCellIndex() != index) animals->Select(index);
    // Runs even if the cell was selected already, since it may have been scrolled out of view.
    animals->ScrollToCell(index);
}

bool SelectDecoPanel::OnPanelButtonClick(int btnIdx) {
    // The base class decides first; if it refuses the click, nothing is logged or switched.
    if (!ViewPanel::OnPanelButtonClick(btnIdx)) return false;
    // Tested before the cast to the enum. Other indices count as handled, and a button added after
    // PaintableExtendToggle would be neither logged nor acted on until this bound is moved.
    if (btnIdx < 0 || btnIdx > static_cast<int>(ButtonIndex::PaintableExtendToggle)) return true;
    const auto index = static_cast<ButtonIndex>(btnIdx);
    LogUIButtonEvent(Lower(engine::Enum::GetName(index)));
    if (index == ButtonIndex::DecoExtendToggle || index == ButtonIndex::PaintableExtendToggle) {
        // Both toggles flip the axis of whichever list is current. The layout switch is advanced
        // with it, so the two stay in step as long as they change together.
        SwitchTableAxis(currentAxis == Axis::Vertical ? Axis::Horizontal : Axis::Vertical);
        if (GraphicSwitch* layout = GetSwitch(0)) layout->Next();
    }
    return true;
}

// The two tweens start together, so the wait is the longer of them and not their sum: 0.3 with a
// delay of 0.1 against 0.5 without delay gives 0.5. A missing tween counts as 0.
void SelectDecoPanel::AppendWaitForTweens(engine::Sequence& sequence) const {
    float top = topTween ? topTween->duration() + topTween->delay() : 0.0f;
    float bottom = bottomTween ? bottomTween->duration() + bottomTween->delay() : 0.0f;
    sequence.AppendInterval(std::max(top, bottom));
}

void SelectDecoPanel::AddShowTween(engine::Sequence& sequence) {
    engine::Ref<SelectDecoPanel> self(this);
    // The tweens start when the sequence reaches this callback, not when it is built. They run
    // outside the sequence, so the interval added afterwards is what makes it last until they end.
    sequence.AppendCallback([self] {
        if (!self) return;
        if (self->topTween) self->topTween->DOPlayForward();
        if (self->bottomTween) self->bottomTween->DOPlayForward();
    });
    AppendWaitForTweens(sequence);
}

// Plays the tweens of AddShowTween in reverse, which is why the same wait is used.
void SelectDecoPanel::AddHideTween(engine::Sequence& sequence) {
    engine::Ref<SelectDecoPanel> self(this);
    sequence.AppendCallback([self] {
        if (!self) return;
        if (self->topTween) self->topTween->DOPlayBackwards();
        if (self->bottomTween) self->bottomTween->DOPlayBackwards();
    });
    AppendWaitForTweens(sequence);
}

}  // namespace plyfold
