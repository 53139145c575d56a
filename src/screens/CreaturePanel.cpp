#include "screens/CreaturePanel.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/VirtualItemCost.h"
#include "foundation/NumberUtil.h"

#include <algorithm>

namespace plyfold {

void CreaturePanel::Refresh() {
    shownConfigs_.clear();
    for (const PlyfoldAnimalConfig& config : GameConfigManager::Instance().plyfoldAnimalConfig)
        shownConfigs_.push_back(&config);
    std::stable_sort(shownConfigs_.begin(), shownConfigs_.end(),
                     [](const PlyfoldAnimalConfig* a, const PlyfoldAnimalConfig* b) { return a->index < b->index; });
    for (size_t row = 0; row < panelTexts.size(); ++row)
        SetText(row < shownConfigs_.size() ? LocalizationManager::Localize(shownConfigs_[row]->displayName()) : "",
                static_cast<int>(row));
    OnCurrencyValueUpdate();
}

void CreaturePanel::OnCurrencyValueUpdate() {
    ++currencyUpdates_;
    PlyfoldAnimalManager* animals = PlyfoldAnimalManager::Instance();
    if (!animals) return;
    for (int row = 0; row < RowCount() && static_cast<size_t>(row) < shownConfigs_.size(); ++row)
        ShowPrice(row, *shownConfigs_[static_cast<size_t>(row)]);
}

void CreaturePanel::ShowPrice(int row, const PlyfoldAnimalConfig& config) {
    PlyfoldAnimalManager& animals = *PlyfoldAnimalManager::Instance();
    UIResourceManager* resources = UIResourceManager::Instance();
    VirtualItemCost cost;
    const bool affordable = animals.CheckCost(config.id, cost);
    std::string price;
    std::shared_ptr<engine::Sprite> icon;
    if (animals.GetAnimalCountById(config.id) >= animals.GetAnimalMaxCount(config.id)) {
        price = LocalizationManager::Localize("catalogue_max_owned");
    } else if (cost.Has(VirtualItemCostType::Animal)) {
        price = "x" + std::to_string(cost.animalMergeCost.count);
        const PlyfoldAnimalConfig* source = GameConfigManager::Instance().plyfoldAnimalConfig[cost.animalMergeCost.animalId];
        if (resources && source)
            if (auto set = resources->LoadPlyfoldAssetSet(source->assetId())) icon = set->icon();
    } else if (cost.Has(VirtualItemCostType::Currency)) {
        price = NumberUtil::ToFriendlyString(cost.currencyCost.value);
        if (resources) icon = resources->GetCurrencyIcon(cost.currencyCost.type);
    }
    SetText(price, RowCount() + row);
    SetIcon(icon, row);
    SetSwitch(affordable, row);
}

void CreaturePanel::OnTweenShowStart() {
    Refresh();
    ViewPanel::OnTweenShowStart();
}

// Listening on the page's own click event serves pointer presses and scripted ones alike; the
// event goes with the page, so the handler never outlives it.
CreaturePanel::CreaturePanel() {
    onClickButton.Add([this](int index) { OnButton(index); });
}

void CreaturePanel::OnButton(int index) {
    if (index < 0) return;
    const size_t row = static_cast<size_t>(index / 2);
    if (row >= shownConfigs_.size()) return;
    if (index % 2 == 0)
        cellCreateButton_.OnNext(shownConfigs_[row]);
    else
        cellDetailButton_.OnNext(shownConfigs_[row]);
}

}  // namespace plyfold
