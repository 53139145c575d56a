/*
 * Fills one popup from a habitat's config and a layout type, then lists what owning the habitat
 * brings. Setup stores both first, because the price, the config id and the click handler are read
 * from them later. It then builds the item list and the animal list, and UpdateRewards sizes the
 * cells from the two together while SetRewardItemCell maps each cell index back to its entry. The
 * config and the animals are held as plain pointers into the config tables, so those tables must
 * stay in place while the page uses them.
 */
#include "screens/HabitatDetailPopupPanel.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/Currency.h"
#include "economy/config/UnlockConditionConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "foundation/NumberUtil.h"
#include "screens/GameUIUtils.h"
#include "screens/PlyfoldUIUtils.h"
#include "ui/UIElementCell.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"

#include <cctype>

namespace plyfold {

namespace {

void SetKey(ViewPanel& page, int slot, const std::string& key, std::vector<engine::FormatArg> parameters = {}) {
    LocalizedTextExtensions::SetKeyText(page.GetText(slot), key, std::move(parameters));
}

// Makes the enum name fit for the event log. The cast to unsigned char is needed because tolower
// is undefined for a negative char.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The animals of the habitat whose unlock asks for nothing but owning it.
std::vector<const PlyfoldAnimalConfig*> AnimalsOpenedBy(const HabitatConfig& habitat) {
    std::vector<const PlyfoldAnimalConfig*> opened;
    for (const PlyfoldAnimalConfig& animal : GameConfigManager::Instance().plyfoldAnimalConfig) {
        // An animal without an unlock id has no condition to look up and is left out of the list.
        if (animal.habitatId != habitat.id || animal.unlockId.empty()) continue;
        // An animal whose condition names this habitat with target 1 is listed; target 2, or a
        // condition on another habitat, leaves it out. An id that finds no condition is skipped by
        // the null test.
        const UnlockConditionConfig* condition = animal.unlockConditionConfig();
        if (condition && condition->type == UnlockConditionType::HabitatLevel && condition->targetId == habitat.id &&
            condition->target.Value() == engine::BigInteger(1))
            opened.push_back(&animal);
    }
    return opened;
}

}  // namespace

const std::string& HabitatDetailPopupPanel::configId() const {
    // Static, so that the returned reference stays valid when no habitat has been set.
    static const std::string kNone;
    return targetConfig_ ? targetConfig_->id : kNone;
}

void HabitatDetailPopupPanel::Setup(const HabitatConfig& config, PopupType type) {
    // Must come before the switch: UpdateCost returns without showing a price while the config is
    // null.
    targetConfig_ = &config;
    type_ = type;
    UIResourceManager* resources = UIResourceManager::Instance();
    if (resources) {
        auto set = resources->LoadHabitatAssetSet(config.assetId());
        SetIcon(set ? set->icon() : nullptr, kIconImage);
        SetIcon(resources->GetCurrencyIcon(config.incomeType), kCostCurrencyImage);
    }
    SetSwitch(static_cast<int>(type), kPopupTypeSwitch);
    SetKey(*this, kNameText, config.displayName());

    switch (type) {
        case PopupType::EvolveComplete: {
            PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
            auto generator = habitats ? habitats->GetHabitatCurrencyGenerator(config.id) : nullptr;
            if (generator && generator->data) {
                const HabitatCurrencyGeneratorData& data = *generator->data;
                SetKey(*this, kMsgText, "lv_x", {data.incomeMultiplierLevel.Value()});
                // The offset is 0 because the evolution has already happened; the habitat list
                // passes 1 for the evolution still on offer.
                SetKey(*this, kEvolutionText, GameUIUtils::Habitat::GetHabitatEvolveCompleteDesc(data),
                       {GameUIUtils::Habitat::CalculateEvolutionEffectValue(data, 0)});
            }
            SetKey(*this, kCostButtonText, "ok");
            break;
        }
        case PopupType::UnlockComplete:
            SetKey(*this, kMsgText, "unlockcomplete_msg");
            SetKey(*this, kCostButtonText, "ok");
            break;
        case PopupType::UnlockHabitat:
            UpdateCost();
            SetKey(*this, kCostButtonText, "create");
            SetKey(*this, kDescriptionText, config.desc());
            SetText(PlyfoldUIUtils::HabitatEffectValue(config.baseIncome.Value(), config.interval), kIncomeText);
            break;
    }

    // An evolution grants nothing, so both lists are emptied in case an earlier Setup of the same
    // page filled them. UpdateRewards then brings the cell count down to 0.
    if (type == PopupType::EvolveComplete) {
        rewards.clear();
        unlockedPlyfoldList_.clear();
        UpdateRewards();
        return;
    }
    std::vector<VirtualItem> granted;
    // An empty reward id means the habitat has no reward. An id the table lacks is passed over,
    // and a reward without metadata is logged and left out; the animals are still listed in each
    // case.
    if (!config.unlockRewardId.empty())
        if (const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig[config.unlockRewardId]) {
            if (reward->metadataString.empty())
                engine::Log::Error("Unlock habitat reward virtual item not setup correctly. metadatastring is null");
            else
                granted.emplace_back(*reward);
        }
    // Both lists have to be complete before UpdateRewards, which takes the cell count from their
    // sizes.
    rewards = SpinOffBundle(granted);
    unlockedPlyfoldList_ = AnimalsOpenedBy(config);
    UpdateRewards();
}

// Order is kept: item A followed by a bundle of B and C gives A, B, C. Content ids missing from
// the table are dropped, a bundle without data adds nothing, and a bundle found inside a bundle
// stays as it is.
std::vector<VirtualItem> HabitatDetailPopupPanel::SpinOffBundle(const std::vector<VirtualItem>& rewards) {
    std::vector<VirtualItem> items;
    for (const VirtualItem& reward : rewards) {
        if (reward.type != VirtualItemType::Bundle) {
            items.push_back(reward);
            continue;
        }
        if (auto bundle = reward.GetBundleData())
            for (const std::string& id : bundle->contents)
                if (const VirtualItemConfig* content = GameConfigManager::Instance().virtualItemConfig[id]) items.emplace_back(*content);
    }
    return items;
}

void HabitatDetailPopupPanel::UpdateCost() {
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats || !targetConfig_) return;
    Currency cost;
    // The check also fills in the cost, so the price text can only be set after this call.
    const bool affordable = habitats->CheckUnlockHabitatCost(targetConfig_->id, cost);
    SetSwitch(affordable, kAffordableSwitch);
    SetText(NumberUtil::ToFriendlyString(cost.value), kCostValueText);
}

// The page's own click event serves pointer presses (behind the click debounce) and scripted
// ones alike; it goes with the page, so the handler never outlives it.
HabitatDetailPopupPanel::HabitatDetailPopupPanel() {
    onClickButton.Add([this](int index) {
        // The type is read at the moment of the click, so this one handler suits whichever layout
        // was set up last.
        LogUIButtonEvent(Lower(engine::Enum::GetName(type_)));
        // Raised in every layout: only the offer's showing listens to it.
        if (index == 0 && targetConfig_) clickUnlockButton_.OnNext(targetConfig_);
    });
}

void HabitatDetailPopupPanel::UpdateRewards() {
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container) return;
    // The count has to be set before the reload, and the cells are filled after it.
    container->numberOfCell = static_cast<int>(rewards.size() + unlockedPlyfoldList_.size());
    container->ReloadCell();
    container->ForeachCell([this](int index, UIElementCell* cell) { SetRewardItemCell(index, cell); });
}

// Items come first, animals after them. With 2 items and 3 animals, indexes 0 and 1 show items, 2
// to 4 show animals 0 to 2, and index 5 is ignored.
void HabitatDetailPopupPanel::SetRewardItemCell(int index, UIElementCell* cell) {
    if (!cell || index < 0) return;
    const size_t i = static_cast<size_t>(index);
    UIResourceManager* resources = UIResourceManager::Instance();
    if (i < rewards.size()) {
        const VirtualItem& item = rewards[i];
        cell->SetIcon(resources ? resources->GetVirtualItemIcon(item.type, item.metadataString) : nullptr, 0);
        cell->SetText(NumberUtil::ToFriendlyString(item.quantity), 0);
        return;
    }
    // The subtraction cannot wrap below zero, as any index under the item count has returned
    // above.
    if (i - rewards.size() >= unlockedPlyfoldList_.size()) return;
    const PlyfoldAnimalConfig& animal = *unlockedPlyfoldList_[i - rewards.size()];
    auto set = resources ? resources->LoadPlyfoldAssetSet(animal.assetId()) : nullptr;
    cell->SetIcon(set ? set->icon() : nullptr, 0);
    // An animal has no quantity, so the slot that holds an item's amount shows the unlock text
    // instead.
    LocalizedTextExtensions::SetKeyText(cell->GetText(0), "unlock", {});
}

}  // namespace plyfold
