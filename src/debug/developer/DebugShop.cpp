/*
 * Makes one command per configured package id; the id serves as button text and as the package to
 * buy.
 */
#include "debug/developer/DebugShop.h"

#include "data/config/GameConfigManager.h"
#include "economy/ShopManager.h"

namespace plyfold::devtools {

void DebugShop::Init() {
    for (const std::string& id : GameConfigManager::Instance().shopPackageConfig.GetIds())
        AddMenuButton([id] { ShopManager::Instance()->PurchaseShopPackage(id).Forget(); }, id);
}

}  // namespace plyfold::devtools
