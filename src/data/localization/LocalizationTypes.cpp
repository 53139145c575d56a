/*
 * Connects the localisation classes to the engine's type registries under fixed names. Asset and
 * component types are registered by separate calls, and LocalizationManager makes the asset call
 * before its first language switch.
 */
#include "data/localization/LocalizationTypes.h"

#include "data/localization/LocalizationAsset.h"
#include "data/localization/LocalizationSettings.h"
#include "data/localization/LocalizeImage.h"
#include "data/localization/LocalizeText.h"
#include "data/localization/LocalizeTextPic.h"
#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ComponentTypes.h"

#include <string_view>

namespace plyfold {

void LocalizationTypes::RegisterAssetTypes() {
    engine::AssetTypes::Register(LocalizationAsset::TypeName, [](engine::AssetSource source) -> engine::AssetPtr {
        // The view covers the source's bytes without copying them, so they must stay in place
        // until Read returns; only the name is moved out. Text that Read cannot parse gives null,
        // which is passed on as the result.
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size());
        return LocalizationAsset::Read(std::move(source.name), text);
    });
    engine::AssetObjectTypes::Global().Register<LocalizationSettings>("LocalizationSettings");
}

void LocalizationTypes::RegisterComponentTypes() {
    engine::ComponentTypes::Register<LocalizeText>("plyfold.LocalizeText");
    engine::ComponentTypes::Register<LocalizeTextPic>("plyfold.LocalizeTextPic");
    engine::ComponentTypes::Register<LocalizeImage>("plyfold.LocalizeImage");
}

}  // namespace plyfold
