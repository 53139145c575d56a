/*
 * Sorts the collectable table into one list per kind and keeps tabs, cells and badges in step with
 * it. Initialize builds the lists once, and from then on cell i of a tab stands for entry i of
 * that tab's list, which both painting and tapping rely on. Selecting a tab runs ChangeTab, which
 * repaints that tab through Refresh and UpdateCell. Taps leave through three subjects for the
 * popup layer to act on, while manager events only bring the tab badges up to date.
 */
#include "screens/CollectionPanel.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/config/UnlockConditionConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "modes/config/DecoConfig.h"
#include "screens/AnimalPageUtils.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/config/CollectableConfig.h"

#include <algorithm>
#include <cctype>

namespace plyfold {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A tab number and a CollectionType value are the same number, so changing the order of the enum
// also changes tab captions, lists and containers.
std::string KindName(int tab) { return std::string(engine::Enum::GetName(static_cast<CollectionType>(tab))); }

// An empty unlock id is answered with null without asking the table.
const UnlockConditionConfig* ConditionOf(const CollectableConfig& config) {
    return config.unlockId.empty() ? nullptr : GameConfigManager::Instance().unlockConditionConfig[config.unlockId];
}

bool Unlocked(const CollectableConfig& config) {
    UnlockConditionManager* conditions = UnlockConditionManager::Exists() ? UnlockConditionManager::Instance() : nullptr;
    const UnlockConditionConfig* condition = ConditionOf(config);
    // A record without a condition (or with one the table lacks) is never shown as collected.
    return conditions && condition && conditions->CheckUnlockCondition(condition, PlyfoldCollectableManager::recordKey, false);
}

// Null when the manager does not exist; the callers then treat rewards as not claimable and skip
// their subscriptions.
PlyfoldCollectableManager* Collectables() {
    return PlyfoldCollectableManager::Exists() ? PlyfoldCollectableManager::Instance() : nullptr;
}

bool Claimable(const CollectableConfig& config) {
    PlyfoldCollectableManager* collectables = Collectables();
    return collectables && collectables->CanCollectReward(config.id);
}

}  // namespace

// A missing condition is passed on as null, so the manager decides the kind for such a record too.
CollectionType CollectionPanel::TypeOf(const CollectableConfig& config) {
    return PlyfoldCollectableManager::GetCollectionType(ConditionOf(config));
}

// Built from the enum name, so decos gives "collect_decos_reward_title"; renaming an enum value
// changes the text key that is looked up.
std::string CollectionPanel::RewardTitleKey(CollectionType type) {
    return "collect_" + Lower(KindName(static_cast<int>(type))) + "_reward_title";
}

std::string CollectionPanel::RewardMessageKey(CollectionType type) {
    return "collect_" + Lower(KindName(static_cast<int>(type))) + "_reward_msg";
}

// Returns a reference even for a bad tab: Items(5) yields the shared empty list, so callers can
// loop or take its size without a test of their own.
const std::vector<const CollectableConfig*>& CollectionPanel::Items(int tab) const {
    static const std::vector<const CollectableConfig*> kNone;
    return tab >= 0 && tab < kTabCount ? collectableItemListLookup_[static_cast<size_t>(tab)] : kNone;
}

// The order matters: the tab subscription must exist before SelectFirst, and the lists must be
// filled before the containers take their sizes and the first tab is painted.
void CollectionPanel::Initialize() {
    // A second run would subscribe again, and one tap would then send two requests.
    if (Initialized()) return;
    ViewPanel::Initialize();
    engine::Ref<CollectionPanel> self(this);
    auto& life = Disposable();

    if (UIElementCellContainer* tabBar = tabs.get()) {
        tabBar->valueTexts.clear();
        for (int i = 0; i < kTabCount; ++i) tabBar->valueTexts.push_back(KindName(i));
        tabBar->numberOfCell = kTabCount;
        // The selection follows every tap (the relayed click is debounced) and scripted selections.
        life.Add(tabBar->onCellSelected.Subscribe([self](int index) {
            if (self) self->ChangeTab(index);
        }));
        tabBar->ReloadCell();
        tabBar->ForeachCell([tabBar](int i, UIElementCell* cell) {
            if (!cell) return;
            cell->SetText(tabBar->valueTexts[static_cast<size_t>(i)], 0);
            cell->SetSwitch(false, 0);
            // Switch 1 is the reward badge that SetTabBadge drives; it stays off until the badges
            // are set at the end of Initialize.
            cell->SetSwitch(false, 1);
        });
    }

    // The lists keep pointers to the table's own records, not copies, so they hold only while
    // those records stay in place. The kind is used as an array index without a test, so it must
    // stay below kTabCount.
    for (auto& list : collectableItemListLookup_) list.clear();
    for (const CollectableConfig& config : GameConfigManager::Instance().collectableConfig)
        collectableItemListLookup_[static_cast<size_t>(TypeOf(config))].push_back(&config);
    // Stable, so equal indices keep the table's order and the book does not reshuffle between runs.
    for (auto& list : collectableItemListLookup_)
        std::stable_sort(list.begin(), list.end(),
                         [](const CollectableConfig* a, const CollectableConfig* b) { return a->index < b->index; });

    // The layout may supply fewer containers than there are tabs, or leave one unset; such a tab
    // keeps its list but has no cells.
    for (int tab = 0; tab < kTabCount && tab < static_cast<int>(cellContainers.size()); ++tab) {
        UIElementCellContainer* container = cellContainers[static_cast<size_t>(tab)].get();
        if (!container) continue;
        life.Add(container->CellButtonClicked.Subscribe([self, tab](const ButtonUICellContainer::ButtonEventArgs& args) {
            if (self) self->OnCellClicked(tab, args.cellIndex);
        }));
        // The count must be set before the reload, which makes the cells from it.
        container->numberOfCell = static_cast<int>(Items(tab).size());
        container->ReloadCell();
    }

    if (PlyfoldCollectableManager* collectables = Collectables()) {
        // Both manager events lead to the badge alone; the cells themselves are repainted by
        // Refresh or UpdateCell.
        life.Add(collectables->OnCollectableUpdated.Subscribe([self](const std::string& id) {
            if (self) self->UpdateTabNoti(id);
        }));
        life.Add(collectables->OnRewardCollected.Subscribe([self](const std::string& id) {
            if (self) self->UpdateTabNoti(id);
        }));
    }

    for (int tab = 0; tab < kTabCount; ++tab) SetTabBadge(tab);
    // Selecting the first cell raises onCellSelected, and the subscription above answers with
    // ChangeTab, so the first tab is painted without a direct call.
    if (UIElementCellContainer* tabBar = tabs.get()) tabBar->SelectFirst();
    // Without a tab bar the first tab still shows.
    if (!tabs) ChangeTab(0);
}

void CollectionPanel::ChangeTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    // Set before Refresh, which reads currentTab_ to choose the list and container to paint.
    currentTab_ = tab;
    Refresh();
    SetSwitch(TabHasReward(tab), ClaimAllBadgeSwitch);
    SetSwitch(tab, TabLayoutSwitch);
}

// Repaints the cells of the current tab only; another tab's cells wait until it is selected. The
// badges of all tabs are renewed, since a reward may wait in a tab that is not showing.
void CollectionPanel::Refresh() {
    ViewPanel::Refresh();
    const std::vector<const CollectableConfig*>& items = Items(currentTab_);
    if (currentTab_ < static_cast<int>(cellContainers.size()))
        if (UIElementCellContainer* container = cellContainers[static_cast<size_t>(currentTab_)].get())
            container->ForeachCell([this, &items](int i, UIElementCell* cell) {
                // The container may hold more cells than there are records; the extra ones are
                // left alone.
                if (cell && i < static_cast<int>(items.size())) UpdateCell(cell, *items[static_cast<size_t>(i)]);
            });
    for (int tab = 0; tab < kTabCount; ++tab) SetTabBadge(tab);
    SetSwitch(TabHasReward(currentTab_), ClaimAllBadgeSwitch);
}

// Paints a cell entirely from the record and the managers' present state, so it can be called
// again whenever something changes.
void CollectionPanel::UpdateCell(UIElementCell* cell, const CollectableConfig& config) {
    if (!cell) return;
    const UnlockConditionConfig* condition = ConditionOf(config);
    const CollectionType type = PlyfoldCollectableManager::GetCollectionType(condition);
    const std::string targetId = condition ? condition->targetId : std::string();
    UIResourceManager* resources = UIResourceManager::Exists() ? UIResourceManager::Instance() : nullptr;
    GameConfigManager& tables = GameConfigManager::Instance();
    std::shared_ptr<engine::Sprite> icon;
    int kind = 0;
    switch (type) {
        case CollectionType::plyfold:
            engine::Log::Debug("UpdateCell:" + targetId);
            // The table logs a missing animal; the cell then shows no picture.
            if (const PlyfoldAnimalConfig* animal = targetId.empty() ? nullptr : tables.plyfoldAnimalConfig[targetId])
                icon = AnimalPageUtils::Icon(*animal);
            break;
        case CollectionType::decos:
            if (const DecoConfig* deco = targetId.empty() ? nullptr : tables.decoConfig[targetId])
                if (resources) icon = resources->GetDecoIcon(deco->assetId);
            break;
        case CollectionType::sticker:
        case CollectionType::paper:
        case CollectionType::accessory:
            // The three paint tool kinds share one icon source and differ in this number: sticker
            // 2, paper 1, accessory 0. Animals and decorations also keep 0.
            kind = type == CollectionType::sticker ? 2 : type == CollectionType::paper ? 1 : 0;
            if (resources) icon = resources->GetVirtualItemIcon(VirtualItemType::PaintTool, targetId);
            break;
    }
    // Set even when no icon was found, so the cell does not keep a picture from an earlier
    // painting.
    cell->SetIcon(icon, 0);
    cell->SetSwitch(kind, KindSwitch);
    const bool unlocked = Unlocked(config);
    cell->SetSwitch(unlocked, UnlockedSwitch);
    // Claimable shows only on top of unlocked, so a cell is locked, unlocked, or unlocked with a
    // reward.
    cell->SetSwitch(unlocked && Claimable(config), ClaimableSwitch);
}

UIElementCell* CollectionPanel::CellAt(int tab, int cellIndex) const {
    if (tab < 0 || tab >= static_cast<int>(cellContainers.size())) return nullptr;
    UIElementCellContainer* container = cellContainers[static_cast<size_t>(tab)].get();
    return container ? container->GetCell<UIElementCell>(cellIndex) : nullptr;
}

// The order decides what a tap means: a waiting reward is claimed first, so the 3D page opens only
// on a tap made when there is nothing to claim.
void CollectionPanel::OnCellClicked(int tab, int cellIndex) {
    const std::vector<const CollectableConfig*>& items = Items(tab);
    if (cellIndex < 0 || cellIndex >= static_cast<int>(items.size())) return;
    const CollectableConfig* config = items[static_cast<size_t>(cellIndex)];
    LogUIButtonEvent("collectable_" + config->id);
    if (Claimable(*config)) {
        collectReward_.OnNext({tab, cellIndex, config});
        return;
    }
    if (Unlocked(*config)) {
        // An unlocked collectable without a 3D model ends here too, and the tap does nothing more.
        if (PlyfoldCollectableManager::ShouldShow3DModel(config)) showDetail_.OnNext(config);
        return;
    }
    PlyfoldCollectableManager* collectables = Collectables();
    const UnlockConditionConfig* condition = ConditionOf(*config);
    // Animals count the world's own animals, which a forced counter would not put there.
    if (collectables && collectables->DebugUnlockCollectable && condition &&
        condition->type != UnlockConditionType::NormalPlyfoldCount && UnlockConditionManager::Exists()) {
        UnlockConditionManager::Instance()->DebugUnlockCondition(condition, PlyfoldCollectableManager::recordKey);
        // Repaints at once, so the forced cell shows its new state and the next tap takes one of
        // the branches above.
        Refresh();
    }
}

bool CollectionPanel::OnPanelButtonClick(int index) {
    // When the base panel refuses the click, nothing is logged or sent.
    if (!ViewPanel::OnPanelButtonClick(index)) return false;
    if (index == static_cast<int>(ButtonIndex::CollectAll)) {
        LogUIButtonEvent(Lower(std::string(engine::Enum::GetName(ButtonIndex::CollectAll))));
        // Only the tab number is sent; the popup layer reads the records back through Items.
        collectAll_.OnNext(currentTab_);
    }
    return true;
}

bool CollectionPanel::TabHasReward(int tab) const {
    PlyfoldCollectableManager* collectables = Collectables();
    return collectables && collectables->IsAnyRewardCanBeCollected(Items(tab));
}

void CollectionPanel::SetTabBadge(int tab) {
    UIElementCellContainer* tabBar = tabs.get();
    if (!tabBar) return;
    if (auto* cell = tabBar->GetCell<UIElementCell>(tab)) cell->SetSwitch(TabHasReward(tab), 1);
}

// Finds the tab from the record's kind, so one changed id renews one badge. An id the table lacks
// is ignored.
void CollectionPanel::UpdateTabNoti(const std::string& collectableId) {
    const CollectableConfig* config = GameConfigManager::Instance().collectableConfig[collectableId];
    if (config) SetTabBadge(static_cast<int>(TypeOf(*config)));
}

}  // namespace plyfold
