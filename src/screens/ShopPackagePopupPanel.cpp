#include "screens/ShopPackagePopupPanel.h"

#include "app/UIResourceManager.h"
#include "data/localization/LocalizationManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "foundation/NumberUtil.h"

namespace plyfold {

void ShopPackagePopupPanel::Setup(const ShopPackageConfig& config) {
    packageId_ = config.id;
    SetText(LocalizationManager::Localize(config.displayName()), 0);
    SetText(LocalizationManager::Localize(config.desc()), 1);
    SetText(config.costType == VirtualItemCostType::Free ? LocalizationManager::Localize("free")
                                                         : NumberUtil::ToFriendlyString(config.cost.Value()),
            2);
    if (UIResourceManager* resources = UIResourceManager::Instance()) SetIcon(resources->GetShopPackageIcon(config.id), 0);
}

}  // namespace plyfold
