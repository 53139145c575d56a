/*
 * Turns the sorted habitat configs into table rows and a matching strip of shortcuts; one row
 * number indexes the list, the table and the strip alike. Initialize subscribes to the table's
 * events before loading it, so that no cell set-up is missed. Setting up a row draws it and ties
 * balance and level subscriptions to the cell, and those redraw only the parts that change. Button
 * clicks leave through cellButton_ with the habitat's id, and nothing here changes ownership,
 * levels or balances.
 */
#include "screens/HabitatPanel.h"

#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/AttrBigInt.h"
#include "economy/Currency.h"
#include "economy/CurrencyManager.h"
#include "engine/scene/GameObject.h"
#include "foundation/NumberUtil.h"
#include "screens/GameUIUtils.h"
#include "screens/PlyfoldUIUtils.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "ui/UIElementTableCell.h"
#include "ui/UIElementTableViewController.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"

#include <algorithm>

namespace plyfold {

namespace {

// Row slots.
constexpr int kOwnedSwitch = 0;
constexpr int kPreviousOwnedSwitch = 1;
constexpr int kUnlockAffordableSwitch = 2;
constexpr int kUpgradeAffordableSwitch = 3;
// Holds three states: 0 when the price is out of reach, 1 when it can be paid, and kNoEvolution
// when no further evolution exists.
constexpr int kEvolveSwitch = 4;
// Icons of the prices' currencies, beside the habitat's own four.
constexpr int kUpgradeCurrencyIcon = 4;
// These slots follow the habitat's icons 0 to 3, so a new habitat icon must not take 4, 5 or 6.
constexpr int kEvolveCurrencyIcon = 5;
constexpr int kUnlockCurrencyIcon = 6;
// Index of the evolve switch for a habitat at its last evolution.
constexpr int kNoEvolution = 2;

// Gives null without a resource manager, so callers test the result before taking an icon from it.
std::shared_ptr<GameAssetSet> AssetSetOf(const HabitatConfig& habitat) {
    UIResourceManager* resources = UIResourceManager::Instance();
    return resources ? resources->LoadHabitatAssetSet(habitat.assetId()) : nullptr;
}

std::shared_ptr<engine::Sprite> IconOf(const HabitatConfig& habitat) {
    auto set = AssetSetOf(habitat);
    return set ? set->icon() : nullptr;
}

void SetKey(UIElementTableCell& cell, int slot, const std::string& key, std::vector<engine::FormatArg> parameters = {}) {
    LocalizedTextExtensions::SetKeyText(cell.GetText(slot), key, std::move(parameters));
}

// Returns null for a habitat that has no entry. The shared pointer handed back keeps the record
// alive for as long as the caller holds it.
std::shared_ptr<HabitatCurrencyGeneratorData> RecordOf(const std::string& id) {
    auto* found = PlyfoldHabitatManager::habitats().Find(id);
    return found ? *found : nullptr;
}

}  // namespace

// The list's position is the row number used all over this page, so the order must not change once
// the table is loaded. It holds pointers into the config table, which must therefore stay in
// place.
const std::vector<const HabitatConfig*>& HabitatPanel::HabitatConfigList() {
    // Being non-empty is what marks the list as built; if no habitat is available, the table is
    // scanned again on each call.
    if (!habitatConfigList_.empty()) return habitatConfigList_;
    for (const HabitatConfig& habitat : GameConfigManager::Instance().habitatConfig)
        if (habitat.available) habitatConfigList_.push_back(&habitat);
    // The stable sort keeps habitats with equal indexes in table order: A with 2, B with 1 and C
    // with 1 become B, C, A.
    std::stable_sort(habitatConfigList_.begin(), habitatConfigList_.end(),
                     [](const HabitatConfig* a, const HabitatConfig* b) { return a->index < b->index; });
    return habitatConfigList_;
}

// Having an entry is what counts as owned; the entry's content is not looked at, which is why
// callers that need the record test it separately.
bool HabitatPanel::Owned(const std::string& id) const { return PlyfoldHabitatManager::habitats().Find(id) != nullptr; }

void HabitatPanel::Initialize() {
    ViewPanel::Initialize();
    UIElementTableViewController* table = habitatTableViewController.get();
    if (table) {
        table->Initialize();
        // The callbacks hold a Ref and test it, so an event that arrives after the page is gone
        // does nothing.
        engine::Ref<HabitatPanel> self(this);
        Disposable().Add(table->OnCellSetupAsObservable().Subscribe([self](const std::pair<int, UIElementTableCell*>& setup) {
            if (self) self->OnSetupHabitatCell(setup.first, setup.second);
        }));
        // A row's buttons are unlock, upgrade and evolve by index; the row names the habitat.
        auto token = table->onCellButtonClick.Add([self](int row, int button) {
            // The range is checked before the cast so that only 0, 1 and 2 become actions. An
            // action added after Evolve needs this bound moved as well.
            if (!self || button < 0 || button > static_cast<int>(HabitatButtonAction::Evolve)) return;
            const auto& list = self->HabitatConfigList();
            if (row < 0 || row >= static_cast<int>(list.size())) return;
            UIElementTableViewController* rows = self->habitatTableViewController.get();
            // The row is turned into a habitat id here, so listeners need not know the list's
            // order.
            self->ClickCellButton(list[static_cast<size_t>(row)]->id, static_cast<HabitatButtonAction>(button),
                                  rows ? rows->GetCellAt(row) : nullptr);
        });
        // This event hands out a token instead of a disposable. Wrapping its removal in one lets
        // the handler end together with the page's other subscriptions, and the Ref covers a table
        // that is gone before then.
        engine::Ref<UIElementTableViewController> tableRef(table);
        Disposable().Add(engine::rx::Disposable([tableRef, token] {
            if (tableRef) tableRef->onCellButtonClick.Remove(token);
        }));
        // The row count must be known before the reload creates the rows.
        table->SetNumOfCell(static_cast<int>(HabitatConfigList().size()));
        table->ReloadCell();
    }
    SetupShortcuts();
}

// Meant to run once, from Initialize: a second call would add another selection handler and scroll
// twice for one tap.
void HabitatPanel::SetupShortcuts() {
    UIElementCellContainer* strip = shortCuts.get();
    if (!strip) return;
    const auto& list = HabitatConfigList();
    strip->numberOfCell = static_cast<int>(list.size());
    strip->ReloadCell();
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    // The lambda captures locals by reference, so it relies on ForeachCell calling it before
    // returning and must not be stored.
    strip->ForeachCell([&](int index, UIElementCell* cell) {
        if (!cell || index >= static_cast<int>(list.size())) return;
        const HabitatConfig& habitat = *list[static_cast<size_t>(index)];
        cell->gameObject()->set_name(habitat.id);
        Currency price;
        // An owned habitat lights its shortcut without any price check. One not owned needs both
        // the previous habitat unlocked and a price that can be paid; without the habitat manager
        // it stays off.
        const bool todo = Owned(habitat.id) ||
                          (habitats && habitats->CheckPreviousHabitatUnlock(habitat.id) &&
                           habitats->CheckUnlockHabitatCost(habitat.id, price));
        cell->SetSwitch(todo, 0);
        cell->SetIcon(IconOf(habitat), 0);
    });
    engine::Ref<HabitatPanel> self(this);
    Disposable().Add(strip->onCellSelected.Subscribe([self](int index) {
        if (self) self->ScrollToRow(index);
    }));
}

void HabitatPanel::ScrollToRow(int row) {
    if (UIElementTableViewController* table = habitatTableViewController.get()) table->ScrollTo(row);
}

void HabitatPanel::OnTweenShowStart() {
    ViewPanel::OnTweenShowStart();
    // Runs at the start of each showing, so the rows are brought up to date before the page is
    // fully visible.
    if (UIElementTableViewController* table = habitatTableViewController.get()) table->UpdateAllCell();
}

void HabitatPanel::OnSetupHabitatCell(int row, UIElementTableCell* cell) {
    const auto& list = HabitatConfigList();
    // Rows outside the list are ignored, because the index comes from the table and is used
    // directly below.
    if (!cell || row < 0 || row >= static_cast<int>(list.size())) return;
    SetupHabitatCellData(*cell, *list[static_cast<size_t>(row)], row);
}

// Sets up a row in one of two ways. An owned habitat gets its fixed texts and icons, then its
// subscriptions, and last the changing values. A habitat not owned gets its icon and name, and a
// price only if the previous habitat is unlocked.
void HabitatPanel::SetupHabitatCellData(UIElementTableCell& cell, const HabitatConfig& habitat, int row) {
    const bool owned = Owned(habitat.id);
    cell.gameObject()->set_name(habitat.id);
    cell.SetSwitch(owned, kOwnedSwitch);
    // The strip uses the same index as the table. The shortcut may be missing, so each use of it
    // is guarded.
    UIElementCell* shortcut = shortCuts ? shortCuts->GetCell<UIElementCell>(row) : nullptr;
    if (shortcut) shortcut->SetIcon(IconOf(habitat), 0);
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats) return;
    // The follow-ups of this showing of the row; the next set-up of the cell ends them.
    engine::rx::CompositeDisposable& group = cell.Disposable();
    engine::Ref<HabitatPanel> self(this);
    engine::Ref<UIElementTableCell> cellRef(&cell);

    if (owned) {
        if (shortcut) shortcut->SetSwitch(true, 0);
        std::shared_ptr<HabitatCurrencyGenerator> generator = habitats->GetHabitatCurrencyGenerator(habitat.id);
        // Without a generator there is no income or level to show, and the row ends with only its
        // name, owned switch and shortcut set.
        if (!generator || !generator->data) return;
        if (auto set = AssetSetOf(habitat)) {
            cell.SetIcon(set->icon(), 1);
            cell.SetIcon(set->upgradeIcon(), 2);
            cell.SetIcon(set->evolveIcon(), 3);
        }
        // The currencies of the two prices.
        if (UIResourceManager* resources = UIResourceManager::Instance()) {
            cell.SetIcon(resources->GetCurrencyIcon(habitat.incomeUpgradeType), kUpgradeCurrencyIcon);
            cell.SetIcon(resources->GetCurrencyIcon(habitat.incomeMultiplierUpgradeType), kEvolveCurrencyIcon);
        }
        // Localized here because the name goes into the upgrade title as a parameter, not as a
        // text key of its own.
        const std::string name = LocalizationManager::Localize(habitat.displayName());
        SetKey(cell, 2, habitat.displayName());
        SetKey(cell, 4, habitat.upgradeName(), {name});
        // The empty parameter here and in slots 6 and 10 only holds the place; the stat update at
        // the end of this branch writes the same slots again with real values.
        SetKey(cell, 5, habitat.upgradeDesc(), {std::string()});
        SetKey(cell, 6, "lv_x", {std::string()});
        SetKey(cell, 8, habitat.evolutionName());
        SetKey(cell, 10, "lv_x", {std::string()});

        // Held weakly so that the row's subscriptions do not keep the generator alive.
        std::weak_ptr<HabitatCurrencyGenerator> weak = generator;
        // Shared by all subscriptions of an owned row. It does nothing once the page, the cell or
        // the generator is gone.
        auto refresh = [self, cellRef, weak] {
            auto g = weak.lock();
            if (self && cellRef && g) self->SetupHabitatCellStatRelatedUI(*cellRef, *g);
        };
        const HabitatCurrencyGeneratorData& data = *generator->data;
        CurrencyManager* wallet = CurrencyManager::Instance();
        // Skipped replays: the set-up below shows the current state once.
        if (const auto& income = generator->AttrFinalIncome())
            group.Add(income->Subscribe([refresh](engine::rx::Unit) { refresh(); }));
        // The upgrade price is paid in its own currency, so that balance is watched to keep the
        // affordable switch current. A missing wallet or balance just means no such updates.
        if (wallet)
            if (auto balance = wallet->GetCurrency(habitat.incomeUpgradeType))
                group.Add(balance->SkipLatestValueOnSubscribe().Subscribe([refresh](const engine::BigInteger&) { refresh(); }));
        group.Add(data.incomeLevel.SkipLatestValueOnSubscribe().Subscribe([refresh](int32_t) { refresh(); }));
        // The evolve currency and level matter only while a further evolution exists. If the last
        // one is reached while the row is shown, the refresh sets the switch to kNoEvolution by
        // itself.
        if (GameUIUtils::Habitat::CanEvolve(data, 1)) {
            if (wallet)
                if (auto balance = wallet->GetCurrency(habitat.incomeMultiplierUpgradeType))
                    group.Add(balance->SkipLatestValueOnSubscribe().Subscribe([refresh](const engine::BigInteger&) { refresh(); }));
            group.Add(data.incomeMultiplierLevel.SkipLatestValueOnSubscribe().Subscribe([refresh](int32_t) { refresh(); }));
        } else {
            cell.SetSwitch(kNoEvolution, kEvolveSwitch);
        }
        // Fills the changing values once by hand, since the balance and level subscriptions above
        // skip their current value.
        SetupHabitatCellStatRelatedUI(cell, *generator);
        return;
    }

    cell.SetIcon(IconOf(habitat), 0);
    SetKey(cell, 0, habitat.displayName());
    const bool previousOwned = habitats->CheckPreviousHabitatUnlock(habitat.id);
    cell.SetSwitch(previousOwned, kPreviousOwnedSwitch);
    // While the previous habitat is still locked, no price is shown and no balance is watched.
    if (!previousOwned) return;
    Currency price;
    // Fills in the price as well, so the amount, its currency icon and the balance to watch all
    // have to follow this call.
    const bool affordable = habitats->CheckUnlockHabitatCost(habitat.id, price);
    cell.SetText(NumberUtil::ToFriendlyString(price.value), 1);
    if (UIResourceManager* resources = UIResourceManager::Instance())
        cell.SetIcon(resources->GetCurrencyIcon(price.type), kUnlockCurrencyIcon);
    cell.SetSwitch(affordable, kUnlockAffordableSwitch);
    if (shortcut) shortcut->SetSwitch(affordable, 0);
    CurrencyManager* wallet = CurrencyManager::Instance();
    // Price is captured by value because the local ends with this method, while the callback lives
    // until the cell's next set-up. Each balance change tests that same price again.
    if (auto balance = wallet ? wallet->GetCurrency(price.type) : nullptr)
        group.Add(balance->Subscribe([cellRef, price](const engine::BigInteger&) {
            CurrencyManager* manager = CurrencyManager::Instance();
            if (cellRef && manager) cellRef->SetSwitch(manager->IsCostAffordable(price), kUnlockAffordableSwitch);
        }));
}

// Rewrites only what levels and balances change, so it can run on each of their events without
// adding subscriptions. Names and icons belong to the cell's set-up.
void HabitatPanel::SetupHabitatCellStatRelatedUI(UIElementTableCell& cell, const HabitatCurrencyGenerator& generator) {
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats || !generator.data) return;
    const HabitatCurrencyGeneratorData& data = *generator.data;
    const HabitatConfig* habitat = data.config();
    if (!habitat) return;
    Currency upgradePrice;
    Currency evolvePrice;
    // Checked at the current level, which yields both the price of the next upgrade and whether it
    // can be paid.
    const bool upgradeAffordable = habitats->CheckUpgradeHabitatIncomeCost(data.configId, data.incomeLevel.Value(), upgradePrice);
    const bool canEvolve = GameUIUtils::Habitat::CanEvolve(data, 1);
    // With no evolution left the cost check is skipped and evolvePrice stays unset, so it is read
    // only under canEvolve.
    const bool evolveAffordable =
        canEvolve && habitats->CheckUpgradeHabitatIncomeMultiplierCost(data.configId, data.incomeMultiplierLevel.Value(), evolvePrice);

    cell.SetText(PlyfoldUIUtils::HabitatEffectValue(generator.finalIncome(), generator.interval()), 3);
    // The offset 1 asks for the effect of the next upgrade, while slot 6 shows the level already
    // reached.
    SetKey(cell, 5, habitat->upgradeDesc(),
           {NumberUtil::ToFriendlyString(GameUIUtils::Habitat::CalculateUpgradeEffectValue(data, 1))});
    SetKey(cell, 6, "lv_x", {std::to_string(data.incomeLevel.Value())});
    cell.SetText(NumberUtil::ToFriendlyString(upgradePrice.value), 7);
    SetKey(cell, 10, "lv_x", {std::to_string(data.incomeMultiplierLevel.Value())});
    cell.SetSwitch(upgradeAffordable, kUpgradeAffordableSwitch);
    if (canEvolve) {
        SetKey(cell, 9, GameUIUtils::Habitat::GetHabitatEvolveDesc(data),
               {GameUIUtils::Habitat::CalculateEvolutionEffectValue(data, 1)});
        cell.SetText(NumberUtil::ToFriendlyString(evolvePrice.value), 11);
        // The bool selects state 0 or 1 of the evolve switch; the branch below uses the third
        // state.
        cell.SetSwitch(evolveAffordable, kEvolveSwitch);
    } else {
        // No next multiplier exists to show, so 0 fills the parameter, and the price in slot 11 is
        // left untouched.
        SetKey(cell, 9, GameUIUtils::Habitat::GetHabitatEvolveDesc(data), {0});
        cell.SetSwitch(kNoEvolution, kEvolveSwitch);
    }
}

void HabitatPanel::HighlightHabitat(const std::string& habitatId) {
    // Stored before the search, so an id without a row is remembered too, although nothing
    // scrolls.
    highlightedHabitat = habitatId;
    const auto& list = HabitatConfigList();
    for (size_t row = 0; row < list.size(); ++row)
        if (list[row]->id == habitatId) {
            ScrollToRow(static_cast<int>(row));
            return;
        }
}

// Walks the list in unlock order and stops at the first match: if rows 0 and 1 fail and row 2
// matches, it scrolls to 2 and returns true. Without the habitat manager it returns false. It
// leaves highlightedHabitat as it was.
template <class Match>
bool HabitatPanel::HighlightFirst(Match&& matches) {
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats) return false;
    const auto& list = HabitatConfigList();
    for (size_t row = 0; row < list.size(); ++row)
        if (matches(*habitats, *list[row])) {
            ScrollToRow(static_cast<int>(row));
            return true;
        }
    return false;
}

bool HabitatPanel::HighlightCanUnlockHabitat() {
    return HighlightFirst([this](PlyfoldHabitatManager& habitats, const HabitatConfig& habitat) {
        // Only needed as the check's output; the search uses just the yes or no.
        Currency price;
        return !Owned(habitat.id) && habitats.CheckPreviousHabitatUnlock(habitat.id) &&
               habitats.CheckUnlockHabitatCost(habitat.id, price);
    });
}

bool HabitatPanel::HighlightCanUpgradeHabitat() {
    return HighlightFirst([](PlyfoldHabitatManager& habitats, const HabitatConfig& habitat) {
        auto data = RecordOf(habitat.id);
        Currency price;
        // The null test comes first because a habitat that is not owned has no level to read.
        return data && habitats.CheckUpgradeHabitatIncomeCost(habitat.id, data->incomeLevel.Value(), price);
    });
}

bool HabitatPanel::HighlightCanEvoHabitat() {
    return HighlightFirst([](PlyfoldHabitatManager&, const HabitatConfig& habitat) {
        auto data = RecordOf(habitat.id);
        // Asks whether a further evolution exists; the price plays no part in this search.
        return data && GameUIUtils::Habitat::CanEvolve(*data, 1);
    });
}

void HabitatPanel::RefreshHabitatCell() {
    if (UIElementTableViewController* table = habitatTableViewController.get()) table->ReloadCell();
}

// Goes over the owned records, not the rows. With three habitats, two upgrades within reach and
// one evolution within reach, the upgrade badge gets 2 and the evolve badge 1.
void HabitatPanel::OnCoinOrHeartChanged() {
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats) return;
    int upgrades = 0;
    int evolutions = 0;
    for (auto& [id, data] : PlyfoldHabitatManager::habitats()) {
        if (!data) continue;
        // Reused by both checks and never read, as only their results are counted. The prices are
        // not added up, so two counted upgrades need not be payable together.
        Currency price;
        if (habitats->CheckUpgradeHabitatIncomeCost(data->configId, data->incomeLevel.Value(), price)) ++upgrades;
        // Tested first so that a habitat at its last evolution is not asked for the price of a
        // next one.
        if (GameUIUtils::Habitat::CanEvolve(*data, 1) &&
            habitats->CheckUpgradeHabitatIncomeMultiplierCost(data->configId, data->incomeMultiplierLevel.Value(), price))
            ++evolutions;
    }
    // The count itself is the switch index, so 0 is the state for nothing to do.
    SetSwitch(evolutions, kEvolveBadgeSwitch);
    SetSwitch(upgrades, kUpgradeBadgeSwitch);
}

}  // namespace plyfold
