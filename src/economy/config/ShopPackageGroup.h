/*
 * Numbers the groups a shop package can be shown in and describes them by name to the engine's
 * enum support.
 */
#pragma once

#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace plyfold {

// The group a shop package is shown in.
enum class ShopPackageGroup : int32_t {
    package_featured = 0,
    growth = 1,
    seasonal = 2,
    limited_edition = 3,
    gem_featured = 4,
    gem_special = 5,
    gem_normal = 6,
    item_feature = 7,
    skip_ad_coupon = 8,
    skip_ad_featured = 9,
    treasure_chest = 10,
    time_tokens = 11,
    super_time_tokens = 12,
    heart_tokens = 13,
    super_heart_tokens = 14,
    buff_coupons = 15,
    event_featured = 16,
    special = 17,
    // The enum is scoped, so this name does not clash with the enclosing namespace plyfold.
    plyfold = 18,
    deco = 19,
};

}  // namespace plyfold

// This list is separate from the enum above, so adding, renaming or removing a group means editing
// both.
ENGINE_DESCRIBE_ENUM(plyfold::ShopPackageGroup, package_featured, growth, seasonal, limited_edition,
                     gem_featured, gem_special, gem_normal, item_feature, skip_ad_coupon, skip_ad_featured,
                     treasure_chest, time_tokens, super_time_tokens, heart_tokens, super_heart_tokens,
                     buff_coupons, event_featured, special, plyfold, deco)
