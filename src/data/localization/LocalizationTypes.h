#pragma once

namespace plyfold {

// Makes the localisation's content known to the content layer: the asset types (the texts'
// stored type "LocalizationAsset", which bundles name, and the settings' data-asset type) and the
// localised text components scene files may hold ("plyfold.LocalizeText",
// "plyfold.LocalizeTextPic"). Called at start-up; repeating a call changes nothing.
class LocalizationTypes {
public:
    static void RegisterAssetTypes();
    static void RegisterComponentTypes();
};

}  // namespace plyfold
