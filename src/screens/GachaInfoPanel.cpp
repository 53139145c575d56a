#include "screens/GachaInfoPanel.h"

#include "data/localization/LocalizationManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "world/config/ExplorationAreaConfig.h"

namespace plyfold {

void GachaInfoPanel::Setup(const ShopPackageConfig& package) {
    sourceId_ = package.id;
    SetText(LocalizationManager::Localize(package.displayName()), 0);
}

void GachaInfoPanel::Setup(const ExplorationAreaConfig& area) {
    sourceId_ = area.id;
    SetText(LocalizationManager::Localize(area.displayName()), 0);
}

}  // namespace plyfold
