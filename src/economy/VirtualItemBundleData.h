#pragma once

#include <string>
#include <vector>

namespace plyfold {

// The content of a Bundle reward, kept as JSON text in the item's metadata string: the reward
// ids it grants, in order ({"contents":["coin_100","gem_10"]}). Bundles may list bundles.
struct VirtualItemBundleData {
    std::vector<std::string> contents;

    template <class V>
    void Fields(V& v) {
        v.Field("contents", contents);
    }
};

}  // namespace plyfold
