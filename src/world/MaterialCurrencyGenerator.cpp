/*
 * Holds the attributes of the material generator and turns each generation step into one item for
 * the material box. The constructor fills the attribute set with plain base values for the
 * interval and the two chances, and with three sale prices that are formulas over the
 * coins-per-second statistic. interval() and the draw read their values back from that same set,
 * so a changed attribute counts from the next read on.
 */
#include "world/MaterialCurrencyGenerator.h"

#include "data/config/GameConfigManager.h"
#include "economy/AttrBigInt.h"
#include "economy/AttrDouble.h"
#include "economy/AttributeKeys.h"
#include "economy/StatisticsManager.h"
#include "foundation/NumberUtil.h"
#include "foundation/RandomUtil.h"
#include "world/ItemTypeKeys.h"
#include "world/MaterialBoxManager.h"
#include "world/config/ItemConfig.h"
#include "world/config/ItemTypeConfig.h"

namespace plyfold {

namespace {

std::shared_ptr<AttrDouble> DoubleAttribute(double base) {
    auto attribute = std::make_shared<AttrDouble>();
    attribute->SetBaseValue(base);
    return attribute;
}

// "CoinPerSecond" scaled by the sale factor of one item type, following the statistic.
std::shared_ptr<AttrBigInt> PriceAttribute(const std::string& itemType, AttributeValue& coinPerSecond) {
    auto price = std::make_shared<AttrBigInt>();
    // The cast is unchecked, so the statistic handed in must be an AttrBigInt. The formula keeps
    // the raw pointer, which means the statistic has to outlive the price.
    auto* rate = static_cast<AttrBigInt*>(&coinPerSecond);
    price
        ->SetFormula([itemType, rate]() -> engine::BigInteger {
            // The row is looked up at each evaluation, not when the price is built; a type without
            // a row is worth zero.
            const ItemTypeConfig* type = GameConfigManager::Instance().itemTypeConfig[itemType];
            return type ? NumberUtil::Scale(rate->Value(), type->priceMultilpier) : engine::BigInteger();
        })
        .AddDependencies({&coinPerSecond});
    return price;
}

}  // namespace

MaterialCurrencyGenerator::MaterialCurrencyGenerator() {
    using Keys = AttributeKeys::MaterialGenerator;
    attributes.Set(Keys::IncomeInterval, DoubleAttribute(-1));
    attributes.Set(Keys::ExtraCollectionChance, DoubleAttribute(0));
    attributes.Set(Keys::ExtraMaterialChance, DoubleAttribute(0));
    AttributeValue& coinPerSecond = *StatisticsManager::Instance()->CoinPerSecond();
    attributes.Set(Keys::NormalItemPrice, PriceAttribute(ItemTypeKeys::normal, coinPerSecond));
    attributes.Set(Keys::MaterialItemPrice, PriceAttribute(ItemTypeKeys::material, coinPerSecond));
    attributes.Set(Keys::RecipedItemPrice, PriceAttribute(ItemTypeKeys::recipe, coinPerSecond));
}

double MaterialCurrencyGenerator::interval() const {
    return attributes.GetValue(AttributeKeys::MaterialGenerator::IncomeInterval);
}

void MaterialCurrencyGenerator::RandomPickItem() {
    std::vector<const ItemConfig*> rows = GameConfigManager::Instance().itemConfig.GetValues();
    const ItemConfig* item = RandomUtil::GetRandomElementWeighted(
        rows, [](const ItemConfig* row) { return row->probability; });
    if (!item) return;
    using Keys = AttributeKeys::MaterialGenerator;
    int32_t quantity = 1;
    // The type is tested before the coin is flipped, so a chance is rolled only for its own type
    // and other types, such as recipes, come as a single piece. An extra chance of 0.25 averages
    // 1.25 pieces per draw of that type.
    if (item->itemType == ItemTypeKeys::normal && RandomUtil::FlipCoin(attributes.GetValue(Keys::ExtraCollectionChance)))
        quantity = 2;
    else if (item->itemType == ItemTypeKeys::material &&
             RandomUtil::FlipCoin(attributes.GetValue(Keys::ExtraMaterialChance)))
        quantity = 2;
    MaterialBoxManager::Instance()->AddItemToBox(item->id, quantity);
}

}  // namespace plyfold
