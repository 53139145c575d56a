/*
 * Adds one button per configured gacha id, then one that resets the advert package's refresh time.
 * The ids are read once, at Init, while each press looks up its config entry afresh.
 */
#include "debug/developer/DebugGacha.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/GachaManager.h"
#include "economy/ShopManager.h"
#include "economy/VirtualItem.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"

#include <memory>

namespace plyfold::devtools {

void DebugGacha::Init() {
    for (const std::string& id : GameConfigManager::Instance().gachaConfig.GetIds()) {
        AddMenuButton([id] {
            const GachaConfig* gacha = GameConfigManager::Instance().gachaConfig[id];
            std::string text;
            for (const VirtualItem& item : GachaManager::Instance()->OpenGachaAndSendItems(gacha))
                text += engine::Enum::GetName(item.type) + " " + item.metadataString + "\n";
            engine::Log::Info(text);
        }, id);
    }
    AddMenuButton([] {
        auto& packages = GameSaveManager::Instance().gameSave->shopData.shopPackageData;
        // A reference to the map's slot: a package with no record yet gets an empty one here, and
        // the new record assigned below lands in the save data itself.
        auto& record = packages[ShopManager::AD_GACHA_PACKAGE_ID];
        if (!record) {
            record = std::make_shared<ShopPackageData>();
            record->id = ShopManager::AD_GACHA_PACKAGE_ID;
        }
        record->refreshTime = 0;
    }, "Reset Free");
}

}  // namespace plyfold::devtools
