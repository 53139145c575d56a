#include "screens/CreatureDetailPopupPanel.h"

#include "animals/PlyfoldAnimalManager.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizationManager.h"

namespace plyfold {

CreatureDetailPopupPanel::CreatureDetailPopupPanel() {
    // The page's own event serves pointer and scripted presses; it goes with the page.
    onClickButton.Add([this](int index) {
        const PlyfoldAnimalConfig* config = GameConfigManager::Instance().plyfoldAnimalConfig[configId_];
        if (!config || index < 0 || index > static_cast<int>(ButtonIndex::Locked)) return;
        clickDetailButton_.OnNext({config, static_cast<ButtonIndex>(index)});
    });
}

void CreatureDetailPopupPanel::Setup(const PlyfoldAnimalConfig& config) {
    configId_ = config.id;
    ++setupCount_;
    SetText(LocalizationManager::Localize(config.displayName()), 0);
    SetText(LocalizationManager::Localize(config.desc()), 1);
    int owned = 0;
    if (PlyfoldAnimalManager* animals = PlyfoldAnimalManager::Instance()) owned = animals->GetAnimalCountById(config.id);
    SetText(std::to_string(owned), 2);
    // Switch 0: owned; the authored layout shows the owner's buttons by it.
    SetSwitch(owned > 0, 0);
}

}  // namespace plyfold
