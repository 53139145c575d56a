/*
 * Builds rewards from a wallet amount or a configuration record through the three-argument
 * constructor, which leaves the source fields empty. A bundle's JSON is parsed anew on each call,
 * not cached.
 */
#include "economy/VirtualItem.h"

#include "economy/config/VirtualItemConfig.h"
#include "engine/json/Json.h"

namespace plyfold {

VirtualItem::VirtualItem(const Currency& currency)
    : VirtualItem(VirtualItemType::Currency, currency.type, currency.value) {}

VirtualItem::VirtualItem(const VirtualItemConfig& config)
    : VirtualItem(config.type, config.metadataString, config.quantity.Value()) {}

std::optional<VirtualItemBundleData> VirtualItem::GetBundleData() const {
    if (type != VirtualItemType::Bundle || metadataString.empty()) return std::nullopt;
    return engine::json::Deserialize<VirtualItemBundleData>(metadataString);
}

}  // namespace plyfold
