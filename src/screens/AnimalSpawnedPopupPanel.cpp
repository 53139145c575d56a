#include "screens/AnimalSpawnedPopupPanel.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"

namespace plyfold {

AnimalSpawnedPopupPanel::AnimalSpawnedPopupPanel() {
    // The page's own event serves pointer and scripted presses; it goes with the page.
    onClickButton.Add([this](int index) {
        if (index != 0) return;
        if (const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId_])
            createButton_.OnNext(config);
    });
}

void AnimalSpawnedPopupPanel::Setup(const PlyfoldAnimalConfig& config, const std::string& messageKey) {
    configId_ = config.id;
    SetText(LocalizationManager::Localize(messageKey), 0);
    SetText(LocalizationManager::Localize(config.displayName()), 1);
}

}  // namespace plyfold
