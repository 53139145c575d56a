#include "app/GameTypeRegistry.h"

#include "app/AppComponentTypes.h"
#include "data/GameVersions.h"
#include "data/localization/LocalizationTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/assets/AssetObjectTypes.h"

#include <mutex>

namespace plyfold {

void GameTypeRegistry::RegisterAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto& assets = engine::AssetObjectTypes::Global();
        assets.Register<GameVersions>("GameVersions");
        LocalizationTypes::RegisterAssetTypes();
        engine::UiTypes::Register();
        LocalizationTypes::RegisterComponentTypes();
        AppComponentTypes::Register();
    });
}

}  // namespace plyfold
