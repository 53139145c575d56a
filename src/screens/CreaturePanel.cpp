/*
 * Runs the tabbed animal page, from tab choice to filled rows and reported presses. A tab click
 * goes through ChangeType to ReloadData, which rebuilds displayPlyfoldList_ and reloads the table
 * that suits the type; the table then calls back per row, and the row number indexes that same
 * list for both filling and presses. The list must therefore be complete before a table reloads.
 * Page-wide subscriptions live in the page's Disposable, while those that keep one row current
 * live in the row's own.
 */
#include "screens/CreaturePanel.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/AttrDouble.h"
#include "economy/AttributeKeys.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/GameFormula.h"
#include "economy/PlyfoldWorld.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemCost.h"
#include "engine/core/EnumInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/NumberUtil.h"
#include "screens/AnimalPageUtils.h"
#include "screens/CostButtonHelper.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"

#include <algorithm>
#include <cmath>

namespace plyfold {
namespace {

constexpr int kNoLimit = AnimalPageUtils::kNoLimit;
// The order is tied to the enum's values: tab i is turned into type i + 1 on a click, and badges
// go to cell type - 1. A type inserted here out of step would open and badge the wrong tab.
constexpr PlyfoldAnimalType kTabTypes[] = {PlyfoldAnimalType::Normal, PlyfoldAnimalType::Special,
                                           PlyfoldAnimalType::Event, PlyfoldAnimalType::Gacha};

// Falls back to 1.0, which leaves prices unscaled, when there is no world or the attribute is not
// set.
double PurchaseCostAttribute() {
    if (!PlyfoldWorld::Exists()) return 1.0;
    auto attribute = PlyfoldWorld::Instance()->globalAttributes.Get<AttrDouble>(AttributeKeys::Global::AnimalPurchaseCostMultiplier);
    return attribute ? attribute->Value() : 1.0;
}

bool ShowsAsList(PlyfoldAnimalType type) { return type == PlyfoldAnimalType::Normal || type == PlyfoldAnimalType::Special; }

// The create button's price widgets, when the row template carries the price button.
CostButtonHelper* PriceButton(UIElementTableCell& cell) {
    // The size is checked before GetButton because row templates may have fewer buttons. Callers
    // must expect null, both for a missing button and for one without the price component.
    engine::Button* create = cell.buttons.size() > CreaturePanel::kCreateButton ? cell.GetButton(CreaturePanel::kCreateButton) : nullptr;
    return create ? create->gameObject()->GetComponent<CostButtonHelper>() : nullptr;
}

}  // namespace

void CreaturePanel::Initialize() {
    // A second call would subscribe everything again and handle each press twice.
    if (Initialized()) return;
    ViewPanel::Initialize();
    // The callbacks hold this reference and test it, since an event can arrive after the page is
    // gone.
    engine::Ref<CreaturePanel> self(this);
    auto& life = Disposable();

    if (UIElementCellContainer* tabs = creatureTypes.get()) {
        tabs->valueTexts.clear();
        for (PlyfoldAnimalType type : kTabTypes) tabs->valueTexts.emplace_back(engine::Enum::GetName(type));
        // The cell count must be set before ReloadCell, and the labels are written afterwards
        // because they need the cells to exist.
        tabs->numberOfCell = static_cast<int>(tabs->valueTexts.size());
        tabs->ReloadCell();
        tabs->ForeachCell([tabs](int i, UIElementCell* cell) {
            if (cell) cell->SetText(tabs->valueTexts[static_cast<size_t>(i)], 0);
        });
        life.Add(tabs->CellButtonClicked.Subscribe([self](const ButtonUICellContainer::ButtonEventArgs& args) {
            // Cell 2 becomes type 3, the third entry of kTabTypes.
            if (self) self->ChangeType(static_cast<PlyfoldAnimalType>(args.cellIndex + 1));
        }));
    }

    // Both tables are wired up front, since changing tabs swaps between them; a layout may lack
    // either one.
    for (UIElementTableViewController* table : {verticalTableViewController.get(), gridTableViewController.get()}) {
        if (!table) continue;
        table->Initialize();
        life.Add(table->OnCellSetupAsObservable().Subscribe([self](const std::pair<int, UIElementTableCell*>& setup) {
            if (self) self->OnCreatureCellSetup(setup.first, setup.second);
        }));
        engine::Ref<UIElementTableViewController> tableRef(table);
        // Add returns a token rather than a disposable, so the removal is wrapped in one below to
        // end with the page's other subscriptions. The table may be destroyed first, hence the
        // check on tableRef.
        auto token = table->onCellButtonClick.Add([self](int row, int button) {
            if (self) self->OnCellButtonClicked(row, button);
        });
        life.Add(engine::rx::Disposable([tableRef, token] {
            if (tableRef) tableRef->onCellButtonClick.Remove(token);
        }));
    }

    // The Event tab counts nothing the player can act on.
    SetTabBadge(PlyfoldAnimalType::Event, 0);
    // Selecting comes after the subscriptions above, because the resulting click is what loads the
    // first category and the table needs its row callback by then.
    if (UIElementCellContainer* tabs = creatureTypes.get()) tabs->SelectFirst();
    // Without a tab bar (or before its click arrives) the first category still loads.
    if (lastShowingType_ == 0) ChangeType(PlyfoldAnimalType::Normal);

    if (CurrencyManager* wallet = CurrencyManager::Instance()) {
        // On a coin change the owned count and the price multiplier are read afresh, so the badge
        // also takes in purchases and bonuses made since the last one.
        life.Add(wallet->coin()->Subscribe([self](const engine::BigInteger& coins) {
            PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
            if (!self || !roster) return;
            self->SetTabBadge(PlyfoldAnimalType::Normal,
                              GameFormula::PlyfoldAnimal::CalculateNormalPlyfoldAnimalPurchasableCount(
                                  coins, roster->GetAnimalCountByType(PlyfoldAnimalType::Normal), PurchaseCostAttribute()));
        }));
        life.Add(wallet->updateCurrencySubject.Subscribe([self](const std::string& key) {
            // Other currencies cannot change the card badge, so their updates are filtered out
            // before counting.
            if (self && CurrencyKeys::IsCard(key)) self->SetTabBadge(PlyfoldAnimalType::Gacha, CurrencyManager::GetGachaUpgradableCount());
        }));
    }
    // Set last: until then ChangeType does not skip a type equal to selectType_, so the first load
    // goes through whatever that field starts as.
    inited_ = true;
}

// Built on first use and retried while empty. It holds pointers into the config table, so they
// stay good only as long as the table keeps its entries in place.
const std::vector<const PlyfoldAnimalConfig*>& CreaturePanel::PlyfoldList() {
    if (plyfoldList_.empty())
        for (const PlyfoldAnimalConfig& config : GameConfigManager::Instance().plyfoldAnimalConfig) plyfoldList_.push_back(&config);
    return plyfoldList_;
}

void CreaturePanel::ChangeType(PlyfoldAnimalType type) {
    // Returning before selectType_ changes lets a later call for the same type load normally once
    // configs exist.
    if (PlyfoldList().empty()) return;
    if (inited_ && type == selectType_) return;
    selectType_ = type;
    MarkSelectedTab();
    ReloadData();
}

UIElementTableViewController* CreaturePanel::ActiveTable() const {
    return ShowsAsList(selectType_) ? verticalTableViewController.get() : gridTableViewController.get();
}

// Showing the same type again refreshes the rows in place and keeps the list; another type
// rebuilds the list and swaps the tables. The owned count label is updated either way.
void CreaturePanel::ReloadData() {
    // A lastShowingType_ of 0 matches no tab, so the first load takes the rebuilding branch.
    if (static_cast<int>(selectType_) == lastShowingType_) {
        for (UIElementTableViewController* table : {verticalTableViewController.get(), gridTableViewController.get()})
            if (table && table->gameObject()->activeSelf()) table->UpdateAllCell();
    } else {
        displayPlyfoldList_.clear();
        for (const PlyfoldAnimalConfig* config : PlyfoldList())
            if (config->type == selectType_) displayPlyfoldList_.push_back(config);
        // The sort is stable, so animals with an equal index keep their order from the config
        // table.
        std::stable_sort(displayPlyfoldList_.begin(), displayPlyfoldList_.end(),
                         [](const PlyfoldAnimalConfig* a, const PlyfoldAnimalConfig* b) { return a->index < b->index; });
        lastShowingType_ = static_cast<int>(selectType_);
        const bool list = ShowsAsList(selectType_);
        // Exactly one table is meant to be visible: the vertical one for Normal and Special, the
        // grid for Event and Gacha.
        if (UIElementTableViewController* grid = gridTableViewController.get()) grid->gameObject()->SetActive(!list);
        if (UIElementTableViewController* vertical = verticalTableViewController.get()) vertical->gameObject()->SetActive(list);
        if (UIElementTableViewController* table = ActiveTable()) {
            // The row count goes in before ReloadData so that the table asks for rows of the new
            // list, not the previous one's number.
            table->SetNumOfCell(static_cast<int>(displayPlyfoldList_.size()));
            table->ReloadData();
        }
    }
    PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
    if (engine::Text* label = numberOfPlyfoldText.get(); label && roster) {
        const int owned = roster->GetAnimalCountByType(selectType_);
        const int max = roster->GetAnimalMaxCountByType(selectType_);
        // A type without a limit shows the bare owned count, as a fraction would print the marker
        // value as its maximum.
        label->set_text(max == kNoLimit ? std::to_string(owned) : AnimalPageUtils::Fraction(owned, max));
    }
}

void CreaturePanel::OnTweenShowStart() {
    ViewPanel::OnTweenShowStart();
    SetTabBadge(PlyfoldAnimalType::Gacha, CurrencyManager::Exists() ? CurrencyManager::GetGachaUpgradableCount() : 0);
    if (PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance()) {
        // Counts Special animals that could be created right now: below their maximum, unlocked
        // and affordable. An animal counts once, however many copies the player could pay for.
        int special = 0;
        for (const PlyfoldAnimalConfig* config : PlyfoldList()) {
            if (config->type != PlyfoldAnimalType::Special) continue;
            VirtualItemCost cost;
            if (roster->GetAnimalCountById(config->id) < roster->GetAnimalMaxCount(config->id) &&
                roster->CheckUnlockCondition(config->id, false) && roster->CheckCost(config->id, cost))
                ++special;
        }
        SetTabBadge(PlyfoldAnimalType::Special, special);
    }
    // Runs on every opening, so rows pick up what changed while the page was hidden even though
    // the tab is the same.
    ReloadData();
}

void CreaturePanel::OnTweenHideStart() {
    ViewPanel::OnTweenHideStart();
    if (UIElementTableViewController* vertical = verticalTableViewController.get()) vertical->ScrollToTop();
}

void CreaturePanel::OnCellButtonClicked(int row, int buttonIndex) {
    // Also covers a press arriving for a row that a shorter list no longer has.
    if (row < 0 || static_cast<size_t>(row) >= displayPlyfoldList_.size()) return;
    const PlyfoldAnimalConfig* config = displayPlyfoldList_[static_cast<size_t>(row)];
    if (buttonIndex == kCreateButton)
        cellCreateButton_.OnNext(config);
    else if (buttonIndex == kDetailButton)
        cellDetailButton_.OnNext(config);
}

void CreaturePanel::SetTabBadge(PlyfoldAnimalType type, int count) {
    UIElementCellContainer* tabs = creatureTypes.get();
    if (!tabs) return;
    // The switch takes the count itself as its state, so 0 is the state for nothing to do.
    if (auto* cell = tabs->GetCell<UIElementCell>(static_cast<int>(type) - 1)) cell->SetSwitch(count, 1);
}

void CreaturePanel::MarkSelectedTab() {
    if (UIElementCellContainer* tabs = creatureTypes.get())
        tabs->ForeachCell([this](int i, UIElementCell* cell) {
            // Written to every tab, which clears the mark on the one selected before.
            if (cell) cell->SetSwitch(i + 1 == static_cast<int>(selectType_), 0);
        });
}

void CreaturePanel::OnCreatureCellSetup(int row, UIElementTableCell* cell) {
    if (!cell || row < 0 || static_cast<size_t>(row) >= displayPlyfoldList_.size()) return;
    SetupCreateCell(*cell, *displayPlyfoldList_[static_cast<size_t>(row)]);
}

// Fills what all types share, then hands over by type. Rows are reused, so a branch has to write
// each slot it relies on, not only those that differ from the last animal.
void CreaturePanel::SetupCreateCell(UIElementTableCell& cell, const PlyfoldAnimalConfig& config) {
    cell.SetIcon(AnimalPageUtils::Icon(config), 0);
    cell.SetText(config.displayName(), 0);
    // A scene path can name the row of an animal (tutorials point at it).
    cell.gameObject()->set_name(config.id);
    switch (config.type) {
        case PlyfoldAnimalType::Normal:
        case PlyfoldAnimalType::Special: SetupListCell(cell, config); break;
        case PlyfoldAnimalType::Event: {
            PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
            if (!roster) return;
            const int count = roster->GetAnimalCountById(config.id);
            cell.SetSwitch(0, 4);
            cell.SetSwitch(0, 1);
            cell.SetText(config.desc(), 3);
            // An event animal has no price here; its main look depends only on whether the player
            // has it.
            cell.SetSwitch(PlyfoldAnimalManager::animals().Find(config.id) != nullptr, 0);
            cell.SetSwitch(count >= roster->GetAnimalMaxCount(config.id), 3);
            break;
        }
        case PlyfoldAnimalType::Gacha: SetupGachaCell(cell, config); break;
        default: break;
    }
}

// The cost decides the middle part: free first, then currency, then merging animals, so a cost
// with both currency and animals is shown as currency. Switch 2 tells them apart with 2, 0 and 1
// in that order. The limit switches at the end apply to all of them.
void CreaturePanel::SetupListCell(UIElementTableCell& cell, const PlyfoldAnimalConfig& config) {
    PlyfoldAnimalManager* roster = PlyfoldAnimalManager::Instance();
    if (!roster) return;
    VirtualItemCost cost;
    const bool affordable = roster->CheckCost(config.id, cost);
    const int count = roster->GetAnimalCountById(config.id);
    const int max = roster->GetAnimalMaxCount(config.id);
    const bool unlocked = roster->CheckUnlockCondition(config.id, false);
    UIResourceManager* resources = UIResourceManager::Instance();

    // The effect text wins; the description stands in when the config has none.
    cell.SetText(config.effectId.empty() ? config.desc() : config.effectId, 1);
    cell.SetText(AnimalPageUtils::Fraction(count, max), 2);
    std::string requirement;
    if (UnlockConditionManager::Exists())
        requirement = UnlockConditionManager::Instance()->GetUnlockConditionDesc(config.unlockId).value_or("");
    cell.SetText(requirement, 4);
    cell.SetSwitch(unlocked ? 1 : 0, 1);
    CostButtonHelper* price = PriceButton(cell);

    if (cost.virtualItemCostType == VirtualItemCostType::Free) {
        cell.SetText("create", 3);
        cell.SetSwitch(2, 2);
        // Restores the normal tint, since the row may last have shown a merge source as a
        // silhouette.
        AnimalPageUtils::Tint(cell.GetImage(1), true);
        cell.SetSwitch(unlocked && count < max, 0);
        cell.SetSwitch(unlocked, 1);
        // Passed as affordable because there is nothing to pay.
        if (price) price->SetupCost(VirtualItemCostType::Free, "", "", true);
    } else if (cost.Has(VirtualItemCostType::Currency)) {
        const Currency amount = cost.currencyCost;
        cell.SetSwitch(affordable && unlocked && count < max, 0);
        const std::string text = NumberUtil::ToFriendlyString(amount.value);
        if (price) price->SetupCost(VirtualItemCostType::Currency, amount.type, text, affordable);
        cell.SetText(text, 3);
        cell.SetSwitch(false, 2);
        cell.SetIcon(resources ? resources->GetCurrencyIcon(amount.type) : nullptr, 1);
        AnimalPageUtils::Tint(cell.GetImage(1), true);
        if (unlocked) {
            engine::Ref<UIElementTableCell> row(&cell);
            // The id and amount are captured by value, as the local cost they come from ends with
            // this method while the subscription lives on in the row.
            const std::string id = config.id;
            cell.Disposable().Add(CurrencyManager::Instance()->GetCurrency(amount.type)->Subscribe(
                [row, id, amount](const engine::BigInteger&) {
                    PlyfoldAnimalManager* animals = PlyfoldAnimalManager::Instance();
                    if (!row || !animals) return;
                    row->SetSwitch(animals->CheckUnlockCondition(id, true) && CurrencyManager::Instance()->IsCostAffordable(amount), 0);
                }));
        }
    } else if (cost.Has(VirtualItemCostType::Animal)) {
        const std::string& sourceId = cost.animalMergeCost.animalId;
        cell.SetText("x" + std::to_string(cost.animalMergeCost.count), 3);
        cell.SetSwitch(true, 2);
        const PlyfoldAnimalConfig* source = GameConfigManager::Instance().plyfoldAnimalConfig[sourceId];
        // A source id without a config clears the icon instead of leaving the previous row's.
        cell.SetIcon(source ? AnimalPageUtils::Icon(*source) : nullptr, 1);
        const bool sourceAvailable = roster->CheckUnlockCondition(sourceId, true);
        // A source the player cannot make yet shows as a silhouette.
        AnimalPageUtils::Tint(cell.GetImage(1), sourceAvailable);
        cell.SetSwitch(sourceAvailable && affordable && unlocked && count < max, 0);
        // Replaces the state set above: an animal whose own condition is met still shows as locked
        // while its merge source is unavailable.
        cell.SetSwitch(sourceAvailable && unlocked, 1);
        if (price) price->SetupCost(VirtualItemCostType::Animal, "", "", affordable);
    }
    cell.SetSwitch(count >= max, 3);
    cell.SetSwitch(max == kNoLimit, 4);
}

// One refresh closure draws everything that depends on level and cards. How it is triggered
// depends on the state: once for an animal at its top level, on level changes for one still
// growing, and for one not owned once now and again after it is obtained.
void CreaturePanel::SetupGachaCell(UIElementTableCell& cell, const PlyfoldAnimalConfig& config) {
    cell.SetSwitch(1, 1);
    engine::Ref<UIElementTableCell> row(&cell);
    // A pointer is enough because the config comes from the table behind PlyfoldList, not from a
    // temporary.
    const PlyfoldAnimalConfig* animal = &config;
    auto refresh = [row, animal] {
        if (!row) return;
        // Looked up again on each run, so the same closure works before and after the animal is
        // obtained.
        auto* found = PlyfoldAnimalManager::animals().Find(animal->id);
        const bool owned = found && *found;
        const int level = owned ? (*found)->level.Value() : 0;
        AnimalPageUtils::SetParameter(row->GetText(1), std::to_string(level));
        const int cost = GameFormula::PlyfoldAnimal::CalculateGachaAnimalUpgradeCost(level);
        const int have = AnimalPageUtils::CardsHeld(*animal);
        // The comparison and the or bind tighter than the conditional: the state is 1 when there
        // are enough cards or the animal is owned, otherwise 0.
        row->SetSwitch(have >= cost || owned ? 1 : 0, 0);
        row->SetText(AnimalPageUtils::Fraction(have, cost), 2);
        row->SetSwitch(have >= cost, 2);
        // Card progress as a whole percentage, rounded down: 3 of 8 gives 37.5 and so 37.
        row->SetSwitch(static_cast<int>(std::floor(static_cast<float>(have) / static_cast<float>(cost) * 100.0f)), 3);
    };
    auto followLevel = [row, refresh](const std::shared_ptr<PlyfoldAnimalData>& data) {
        if (row && data) row->Disposable().Add(data->level.Subscribe([refresh](int32_t) { refresh(); }));
    };
    auto* found = PlyfoldAnimalManager::animals().Find(config.id);
    if (found && *found) {
        if ((*found)->level.Value() >= AnimalPageUtils::LevelCount(config)) {
            // At the top level nothing moves any more.
            cell.SetSwitch(1, 4);
            refresh();
        } else {
            cell.SetSwitch(0, 4);
            // There is no direct refresh here, so the first fill depends on the level subscription
            // handing over the current value at once.
            followLevel(*found);
        }
        return;
    }
    cell.SetSwitch(0, 4);
    // Nothing exists yet whose level could be followed, so the row is drawn directly at level 0.
    refresh();
    const std::string id = config.id;
    cell.Disposable().Add(PlyfoldAnimalManager::animals().ObserveAdd().Subscribe(
        [id, followLevel](const engine::rx::DictionaryAddEvent<std::string, std::shared_ptr<PlyfoldAnimalData>>& added) {
            // The event fires for any animal added to the roster, so only this row's id starts
            // following a level.
            if (added.key == id) followLevel(added.value);
        }));
}

}  // namespace plyfold
