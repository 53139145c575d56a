#include "screens/ExplorationDetailPanel.h"

#include "data/localization/LocalizationManager.h"
#include "world/ExplorationData.h"
#include "world/config/ExplorationAreaConfig.h"

namespace plyfold {

void ExplorationDetailPanel::Setup(const ExplorationAreaConfig& config, std::shared_ptr<ExplorationData> data) {
    areaId_ = config.id;
    data_ = std::move(data);
    ++setupCount_;
    SetText(LocalizationManager::Localize(config.displayName()), 0);
    // Switch 0: an exploration of this area is under way or waits to be collected.
    SetSwitch(data_ != nullptr, 0);
}

}  // namespace plyfold
