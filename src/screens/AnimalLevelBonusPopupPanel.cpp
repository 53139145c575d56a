#include "screens/AnimalLevelBonusPopupPanel.h"

#include "animals/PlyfoldAnimalData.h"
#include "animals/config/PlyfoldAnimalConfig.h"
#include "data/localization/LocalizationManager.h"

namespace plyfold {

void AnimalLevelBonusPopupPanel::SetupData(const std::shared_ptr<PlyfoldAnimalData>& data,
                                           const PlyfoldAnimalConfig& config) {
    configId_ = config.id;
    SetText(LocalizationManager::Localize(config.displayName()), 0);
    SetText(data ? std::to_string(data->level.Value()) : "0", 1);
}

}  // namespace plyfold
