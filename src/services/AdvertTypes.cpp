/*
 * Binds the advert classes to the names by which content refers to them: the settings asset in the
 * global asset table, the managers and the page in the component table. Component names carry the
 * namespace prefix, the asset name does not.
 */
#include "services/AdvertTypes.h"

#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "services/AdPlacementSettings.h"
#include "services/RewardedAdManager.h"
#include "services/VideoRewardManager.h"
#include "services/desktop/DesktopAdvertPage.h"

namespace plyfold {

void AdvertTypes::Register() {
    engine::AssetObjectTypes::Global().Register<AdPlacementSettings>("AdPlacementSettings");
    engine::ComponentTypes::Register<RewardedAdManager>("plyfold.RewardedAdManager");
    engine::ComponentTypes::Register<VideoRewardManager>("plyfold.VideoRewardManager");
    engine::ComponentTypes::Register<DesktopAdvertPage>("plyfold.DesktopAdvertPage");
}

}  // namespace plyfold
