/*
 * Holds the display settings of a shop package in a record of its own, which ShopPackageConfig
 * reaches through visualSetupId. Fields hands each setting to a visitor under a text name.
 */
#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/config/ShopCellType.h"
#include "economy/config/ShopPackageGroup.h"
#include "economy/config/ShopPackageTab.h"

#include <cstdint>

namespace plyfold {

// How a shop package is shown.
struct ShopPackageVisualSetupConfig : public StaticGameConfig {
    ShopPackageTab tab = ShopPackageTab::Package;
    bool showPopup = false;
    bool showResult = false;
    // The three enum members start at their enumerator 0, so an untouched record is a vertical
    // cell in package_featured on the Package tab.
    ShopPackageGroup group = ShopPackageGroup::package_featured;
    ShopCellType cellType = ShopCellType::vertical;
    int32_t patternSwitch = 0;
    int32_t bgSwitch = 0;
    bool friendlyValue = false;

    template <class V>
    void Fields(V& v) {
        // The base record's fields are visited first, ahead of the ones added here.
        StaticGameConfig::Fields(v);
        // The quoted name is separate from the member, so renaming the member alone leaves the
        // name the visitor receives unchanged.
        v.Field("tab", tab);
        v.Field("showPopup", showPopup);
        v.Field("showResult", showResult);
        v.Field("group", group);
        v.Field("cellType", cellType);
        v.Field("patternSwitch", patternSwitch);
        v.Field("bgSwitch", bgSwitch);
        v.Field("friendlyValue", friendlyValue);
    }
};

using ShopPackageVisualSetupConfigAsset = DataAsset<ShopPackageVisualSetupConfig>;

}  // namespace plyfold
