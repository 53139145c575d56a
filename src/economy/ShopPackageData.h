#pragma once

#include <cstdint>
#include <string>

namespace plyfold {

// The saved purchase state of one shop package.
struct ShopPackageData {
    std::string id;
    // Device time in unix seconds of the last purchase; 0 when never bought.
    double refreshTime = 0;
    int32_t purchasedCount = 0;

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("refreshTime", refreshTime);
        v.Field("purchasedCount", purchasedCount);
    }
};

}  // namespace plyfold
