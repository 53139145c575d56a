#include "screens/CreaturePanel.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/VirtualItemCost.h"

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
    // Switch k tells whether row k can be bought now.
    for (size_t row = 0; row < shownConfigs_.size() && row < panelSwitches.size(); ++row) {
        VirtualItemCost cost;
        SetSwitch(animals->CheckCost(shownConfigs_[row]->id, cost), static_cast<int>(row));
    }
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
