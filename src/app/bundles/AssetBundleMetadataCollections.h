#pragma once

#include "app/bundles/AssetBundleMetadata.h"
#include "engine/core/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace plyfold {

// The tag metadata of the content bundles: bundle name -> its tags, in the authored order. A
// built-in resource ("AssetBundleMetadataCollections"), authored by hand:
//
//     {"metaData": {"ui": {"tags": ["default", "menu"]}, "icons": {"tags": ["default"]}}}
struct AssetBundleMetadataCollections {
    engine::OrderedMap<std::string, AssetBundleMetadata> metaData;

    template <class V>
    void Fields(V& v) {
        v.Field("metaData", metaData);
    }

    // None for text that is not such JSON.
    static std::optional<AssetBundleMetadataCollections> Parse(std::string_view json);
};

}  // namespace plyfold
