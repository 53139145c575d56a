#include "screens/HabitatDetailPopupPanel.h"

#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizedTextExtensions.h"
#include "economy/Currency.h"
#include "economy/CurrencyManager.h"
#include "foundation/NumberUtil.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/config/HabitatConfig.h"

namespace plyfold {

HabitatDetailPopupPanel::HabitatDetailPopupPanel() {
    // The page's own event serves pointer and scripted presses; it goes with the page.
    onClickButton.Add([this](int index) {
        if (index != 0 || type_ != PopupType::UnlockHabitat) return;
        if (const HabitatConfig* config = GameConfigManager::Instance().habitatConfig[configId_])
            clickUnlockButton_.OnNext(config);
    });
}

void HabitatDetailPopupPanel::Setup(const HabitatConfig& config, PopupType type) {
    configId_ = config.id;
    type_ = type;
    // The layout: an offer shows its price and unlock button, the news its message and OK.
    SetSwitch(static_cast<int>(type), kLayoutSwitch);
    SetText(LocalizationManager::Localize(config.displayName()), kNameText);
    if (UIResourceManager* resources = UIResourceManager::Instance())
        SetIcon(resources->GetCurrencyIcon(config.incomeUpgradeType), kCostCurrencyImage);
    switch (type) {
        case PopupType::UnlockHabitat:
            LocalizedTextExtensions::SetKeyText(GetText(kMessageText), "", {});
            UpdateCost();
            break;
        case PopupType::UnlockComplete:
            LocalizedTextExtensions::SetKeyText(GetText(kMessageText), "unlockcomplete_msg", {});
            break;
        case PopupType::EvolveComplete:
            LocalizedTextExtensions::SetKeyText(GetText(kMessageText), "lv_x",
                       {std::to_string(PlyfoldHabitatManager::Instance()
                                           ? PlyfoldHabitatManager::Instance()->GetHabitatEvoLevel(config.id)
                                           : 0)});
            break;
    }
}

void HabitatDetailPopupPanel::UpdateCost() {
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats || type_ != PopupType::UnlockHabitat) return;
    Currency cost;
    const bool affordable = habitats->CheckUnlockHabitatCost(configId_, cost);
    SetText(NumberUtil::ToFriendlyString(cost.value), kCostText);
    SetSwitch(affordable, kAffordableSwitch);
}

}  // namespace plyfold
