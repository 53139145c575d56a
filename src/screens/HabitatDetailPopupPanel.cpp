#include "screens/HabitatDetailPopupPanel.h"

#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"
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
    // Switch 0: the layout by popup type.
    SetSwitch(static_cast<int>(type), 0);
    SetText(LocalizationManager::Localize(config.displayName()), 0);
    UpdateCost();
}

void HabitatDetailPopupPanel::UpdateCost() {
    PlyfoldHabitatManager* habitats = PlyfoldHabitatManager::Instance();
    if (!habitats || type_ != PopupType::UnlockHabitat) return;
    Currency cost;
    const bool affordable = habitats->CheckUnlockHabitatCost(configId_, cost);
    SetText(NumberUtil::ToFriendlyString(cost.value), 1);
    SetSwitch(affordable, 1);
}

}  // namespace plyfold
