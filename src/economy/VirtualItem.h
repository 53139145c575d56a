#pragma once

#include "economy/Currency.h"
#include "economy/VirtualItemBundleData.h"
#include "economy/config/VirtualItemType.h"
#include "engine/core/BigInteger.h"

#include <optional>
#include <string>
#include <utility>

namespace plyfold {

struct VirtualItemConfig;

// A reward of any kind: what it grants (by type and metadata) and how much, with the source it
// came from. Copied by value; a copy keeps the source.
struct VirtualItem {
    VirtualItemType type = VirtualItemType::Currency;
    // What is granted (a currency key, a configuration id) or, for a bundle, the bundle's JSON.
    std::string metadataString;
    engine::BigInteger quantity;
    // Where the reward came from; empty unless a caller sets them.
    std::string sourceType;
    std::string sourceId;
    std::string subscriptionId;

    VirtualItem() = default;
    VirtualItem(VirtualItemType type_, std::string metadataString_, engine::BigInteger quantity_)
        : type(type_), metadataString(std::move(metadataString_)), quantity(std::move(quantity_)) {}
    explicit VirtualItem(const Currency& currency);
    explicit VirtualItem(const VirtualItemConfig& config);

    // A new item of the same kind and quantity, without the source.
    static VirtualItem CopyOf(const VirtualItem& other) { return {other.type, other.metadataString, other.quantity}; }

    // A bundle's content; none for every other type, and for a bundle without metadata. Text that
    // is not the bundle's JSON throws the JSON layer's error.
    std::optional<VirtualItemBundleData> GetBundleData() const;
};

}  // namespace plyfold
